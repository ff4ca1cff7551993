#pragma once

#include <QString>

#include <functional>
#include <optional>

// Tests make writes fail here: for each file about to be written, the hook may return the
// reason it "fails" with. Tests run as root, so permissions can't be used for that.
using WriteFaultHook = std::function<std::optional<QString>(const QString &path)>;
void SetWriteFaultHook(WriteFaultHook hook);

// The reason the hook gives for the file about to be written, if any.
std::optional<QString> InjectedWriteFault(const QString &path);
