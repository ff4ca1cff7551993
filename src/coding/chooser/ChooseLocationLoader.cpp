/*
 * Creates the chooser through the factory on demand and hands out the same window until it is
 * unloaded.
 */
#include "ChooseLocationLoader.h"

#include "FrmChooseLocation.h"

ChooseLocationLoader::ChooseLocationLoader(Factory factory)
    : m_factory(std::move(factory))
{}

ChooseLocationLoader::~ChooseLocationLoader()
{
    // The pointer is null if the window was deleted elsewhere, and deleting null does nothing.
    delete m_window.data();
}

FrmChooseLocation *ChooseLocationLoader::frmChooseLocation()
{
    if (!IsLoaded())
        m_window = m_factory();
    return m_window;
}

bool ChooseLocationLoader::IsLoaded() const
{
    return m_window && !m_window->IsUnloaded();
}

void ChooseLocationLoader::Unload()
{
    if (IsLoaded())
        m_window->close();
}
