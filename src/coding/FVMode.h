#pragma once

// A run of the measure comes from the compute button or the save check (normal), or from the
// data export recomputing it relative to its chosen motor phase (export): the export asks
// nothing and measures from its own phase.
enum class FVMode { Normal, Export };
