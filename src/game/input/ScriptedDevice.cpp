/*
 * Hands out queued items in order, at most ten a call, and refuses Acquire while a failure text is
 * set.
 */
#include "ScriptedDevice.h"

bool ScriptedDevice::Acquire(QString *reason)
{
    if (!m_failure.isEmpty()) {
        if (reason)
            *reason = m_failure;
        return false;
    }
    m_acquired = true;
    return true;
}

int ScriptedDevice::GetDeviceData(InputItems &items)
{
    int n = 0;
    while (n < kInputBufferItems && !m_items.empty()) {
        items[std::size_t(n++)] = m_items.front();
        m_items.pop_front();
    }
    return n;
}

void ScriptedDevice::Push(std::initializer_list<InputItem> items)
{
    // Items pushed before Acquire are kept, but raise no notification.
    m_items.insert(m_items.end(), items);
    if (m_acquired)
        emit notified();
}
