/*
 * Builds the menu bar with its menus hidden and shows a menu once it holds a visible command.
 * Commands go in through one insertion routine, either at a menu's end or before a hidden marker
 * that keeps a place for them.
 */
#include "MainMenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace {

// Separators don't count, so a menu holding only kept places or dividing lines stays hidden.
void ShowWhenNotEmpty(QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    menu->menuAction()->setVisible(std::any_of(actions.begin(), actions.end(), [](QAction *item) {
        return !item->isSeparator() && item->isVisible();
    }));
}

} // namespace

MainMenuBar::MainMenuBar(QMenuBar *bar)
{
    // The rows must follow the order of MainMenu, whose values index m_menus.
    const std::array<std::pair<const char *, const char *>, 7> menus = {{
        {"mnuFile", "&File"},
        {"mnuEdit", "&Edit"},
        {"mnuView", "&View"},
        {"mnuData", "&Data"},
        {"nmuMovie", "&Movie"},
        {"mnuSport", "&Task"},
        {"mnuHelp", "&Help"},
    }};
    for (std::size_t i = 0; i < menus.size(); ++i) {
        QMenu *menu = bar->addMenu(QString::fromLatin1(menus[i].second));
        menu->setObjectName(QString::fromLatin1(menus[i].first));
        menu->menuAction()->setVisible(false);
        m_menus[i] = menu;
    }
    // Each marker goes to its menu's end, so the order of these calls fixes the order of the
    // places: "&Manage" before "&VR Options".
    KeepPlace(MenuPlace::DataExport, MainMenu::Data);
    KeepPlace(MenuPlace::TaskManage, MainMenu::Task);
    KeepPlace(MenuPlace::TaskVROptions, MainMenu::Task);
}

QAction *MainMenuBar::Add(MainMenu menu, const QString &name, const QString &caption,
                          const QKeySequence &shortcut)
{
    return Insert(Menu(menu), nullptr, name, caption, shortcut);
}

QAction *MainMenuBar::AddAt(MenuPlace place, const QString &name, const QString &caption,
                            const QKeySequence &shortcut)
{
    // The place must have been kept by KeepPlace before this; the constructor does so for the
    // three places in Data and Task, and FileGameVideo needs its own call.
    const Place &kept = m_places[std::size_t(place)];
    return Insert(kept.menu, kept.marker, name, caption, shortcut);
}

void MainMenuBar::AddSeparator(MainMenu menu)
{
    Menu(menu)->addSeparator();
}

void MainMenuBar::KeepPlace(MenuPlace place, MainMenu menu)
{
    QAction *marker = Menu(menu)->addSeparator();
    marker->setVisible(false);
    m_places[std::size_t(place)] = {Menu(menu), marker};
}

QAction *MainMenuBar::Insert(QMenu *menu, QAction *before, const QString &name,
                             const QString &caption, const QKeySequence &shortcut)
{
    auto *item = new QAction(caption, menu);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    // A null before appends. Commands added at the same place keep their order, as each goes
    // directly before the marker.
    menu->insertAction(before, item);
    ShowWhenNotEmpty(menu);
    return item;
}
