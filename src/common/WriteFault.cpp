/*
 * Holds one hook for the whole process; while it is empty, no write is given a fault.
 */
#include "WriteFault.h"

namespace {

WriteFaultHook &FaultHook()
{
    static WriteFaultHook hook;
    return hook;
}

} // namespace

void SetWriteFaultHook(WriteFaultHook hook)
{
    FaultHook() = std::move(hook);
}

std::optional<QString> InjectedWriteFault(const QString &path)
{
    return FaultHook() ? FaultHook()(path) : std::nullopt;
}
