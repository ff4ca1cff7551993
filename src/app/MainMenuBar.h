#pragma once

#include <QKeySequence>
#include <QString>

#include <array>

class QAction;
class QMenu;
class QMenuBar;

// The main window's menus, in the order the bar shows them.
enum class MainMenu { File, Edit, View, Data, Movie, Task, Help };

// Places kept for commands that come with their own windows; a command added at a place shows
// there whatever the order in which the commands were added.
enum class MenuPlace {
    FileGameVideo, // "Video Open VR", after the two-video command
    DataExport,    // "Export Data"
    TaskManage,    // "&Manage"
    TaskVROptions, // "&VR Options", after "&Manage"
};

// The main window's menu bar. Every menu exists from the start; a menu with no command in it
// is not shown.
class MainMenuBar
{
public:
    explicit MainMenuBar(QMenuBar *bar);

    QMenu *Menu(MainMenu menu) const { return m_menus[std::size_t(menu)]; }

    // A named command at the end of a menu.
    QAction *Add(MainMenu menu, const QString &name, const QString &caption,
                 const QKeySequence &shortcut = {});
    // A named command at a kept place.
    QAction *AddAt(MenuPlace place, const QString &name, const QString &caption,
                   const QKeySequence &shortcut = {});
    void AddSeparator(MainMenu menu);
    // Keeps the place at the end of the menu as it stands.
    void KeepPlace(MenuPlace place, MainMenu menu);

private:
    QAction *Insert(QMenu *menu, QAction *before, const QString &name, const QString &caption,
                    const QKeySequence &shortcut);

    std::array<QMenu *, 7> m_menus{};
    struct Place
    {
        QMenu *menu = nullptr;
        // A hidden separator that the place's commands go before.
        QAction *marker = nullptr;
    };
    std::array<Place, 4> m_places{};
};
