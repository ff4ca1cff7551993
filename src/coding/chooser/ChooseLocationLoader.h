#pragma once

#include <QPointer>

#include <functional>

class FrmChooseLocation;

// The chooser exists from its first reference until it is unloaded; the reference after that
// loads it afresh. The main window reaches it only through here.
class ChooseLocationLoader
{
public:
    using Factory = std::function<FrmChooseLocation *()>;

    explicit ChooseLocationLoader(Factory factory);
    ~ChooseLocationLoader();
    ChooseLocationLoader(const ChooseLocationLoader &) = delete;
    ChooseLocationLoader &operator=(const ChooseLocationLoader &) = delete;

    // Loads it, hidden, when it is not loaded.
    FrmChooseLocation *frmChooseLocation();
    bool IsLoaded() const;
    // Applying a task: unloads it when it is loaded, which enables the main window.
    void Unload();

private:
    Factory m_factory;
    QPointer<FrmChooseLocation> m_window;
};
