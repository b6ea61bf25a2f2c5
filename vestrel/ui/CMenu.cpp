/*
 * Represents menus as trees of PxMenuHandle, in which an entry owns its sub-menu, with CMenu
 * objects as wrappers around the handles. A menu is built from a resource or entry by entry, and
 * findEntry then locates entries by position or command id for the methods that query, change or
 * delete them. Handle and wrapper point at each other, and either one clears the link when it goes
 * away. m_bOwnsMenu says whether the wrapper deletes the handle, and it is dropped once the menu
 * becomes part of another.
 */
#include "CMenu.h"

#include "CWnd.h"
#include "ui/PxMenuHandle.h"
#include "ui/VstlDialogSystem.h"
#include "ui/VstlResources.h"

namespace {

std::unique_ptr<PxMenuHandle> buildMenu(const std::vector<VstlMenuItemTemplate>& items) {
    auto menu = std::make_unique<PxMenuHandle>();
    for (const VstlMenuItemTemplate& item : items) {
        VstlMenuEntry entry;
        entry.text = item.text;
        entry.id = item.id;
        entry.flags = item.flags;
        // Sub-menus are built by the same function, so templates may nest to any depth.
        if (item.flags & MF_POPUP)
            entry.popup = buildMenu(item.items);
        menu->entries.push_back(std::move(entry));
    }
    return menu;
}

// The entry at a position, or the first entry with the command id (searching sub-menus).
VstlMenuEntry* findEntry(PxMenuHandle* menu, UINT item, UINT flags, PxMenuHandle** owner) {
    if (menu == nullptr)
        return nullptr;
    // A position counts only within this menu; sub-menus are not entered.
    if (flags & MF_BYPOSITION) {
        if (item >= menu->entries.size())
            return nullptr;
        *owner = menu;
        return &menu->entries[item];
    }
    // Entries are searched in order, and a sub-menu is searched fully before the entry after it.
    // An entry with a sub-menu is not matched by its own id. owner receives the menu that directly
    // holds the match, which callers need to erase from the right list.
    for (VstlMenuEntry& entry : menu->entries) {
        if (entry.popup) {
            if (VstlMenuEntry* found = findEntry(entry.popup.get(), item, flags, owner))
                return found;
        } else if ((entry.flags & MF_SEPARATOR) == 0 && entry.id == item) {
            *owner = menu;
            return &entry;
        }
    }
    return nullptr;
}

VstlMenuEntry makeEntry(UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    VstlMenuEntry entry;
    // MF_BYPOSITION describes how the caller named a place, not the entry, so it is not kept in
    // the flags that GetMenuState returns.
    entry.flags = flags & ~MF_BYPOSITION;
    entry.text = text != nullptr ? text : "";
    if (flags & MF_POPUP) {
        // The sub-menu becomes part of this menu.
        entry.popup.reset(reinterpret_cast<HMENU>(idOrPopup));
    } else {
        entry.id = static_cast<UINT>(idOrPopup);
    }
    return entry;
}

} // namespace

PxMenuHandle::~PxMenuHandle() {
    // Wrappers may outlive the menu, and a null m_hMenu keeps them from using or deleting it
    // again.
    if (wrapper != nullptr)
        wrapper->m_hMenu = nullptr;
    // The default wrapper is destroyed right after this body, as a member. With m_hMenu null, its
    // destructor does not touch the half-destroyed handle.
    if (defaultWrapper)
        defaultWrapper->m_hMenu = nullptr;
}

CMenu::~CMenu() {
    if (m_bOwnsMenu)
        DestroyMenu();
    else
        Detach();
}

CMenu* CMenu::FromHandle(HMENU menu) {
    if (menu == nullptr)
        return nullptr;
    if (menu->wrapper != nullptr)
        return menu->wrapper;
    if (!menu->defaultWrapper) {
        // The handle owns this wrapper, so the returned pointer lasts no longer than the menu.
        // m_hMenu is set directly and not through Attach, which would enter the wrapper as the
        // menu's attached one.
        menu->defaultWrapper = std::make_unique<CMenu>();
        menu->defaultWrapper->m_hMenu = menu;
    }
    return menu->defaultWrapper.get();
}

BOOL CMenu::LoadMenu(UINT id) {
    VstlResourceId resourceId;
    resourceId.number = id;
    const VstlMenuTemplate* menu = vstlFindMenu(resourceId);
    // An object that already has a menu refuses to load another. This also makes sure that Attach
    // succeeds below, since the released pointer would otherwise have no owner.
    if (menu == nullptr || m_hMenu != nullptr)
        return FALSE;
    Attach(buildMenu(menu->items).release());
    // Attach does not claim ownership, so it is set separately here.
    m_bOwnsMenu = true;
    return TRUE;
}

BOOL CMenu::LoadMenu(LPCTSTR name) {
    const VstlMenuTemplate* menu = vstlFindMenu(VstlResourceId::fromName(name));
    if (menu == nullptr || m_hMenu != nullptr)
        return FALSE;
    Attach(buildMenu(menu->items).release());
    m_bOwnsMenu = true;
    return TRUE;
}

BOOL CMenu::CreateMenu() {
    if (m_hMenu != nullptr)
        return FALSE;
    Attach(new PxMenuHandle());
    m_bOwnsMenu = true;
    return TRUE;
}

BOOL CMenu::CreatePopupMenu() {
    // A menu bar and a pop-up have the same structure here.
    return CreateMenu();
}

BOOL CMenu::Attach(HMENU menu) {
    if (menu == nullptr || m_hMenu != nullptr)
        return FALSE;
    m_hMenu = menu;
    menu->wrapper = this;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU menu = m_hMenu;
    if (menu != nullptr && menu->wrapper == this)
        menu->wrapper = nullptr;
    m_hMenu = nullptr;
    m_bOwnsMenu = false;
    return menu;
}

// A sub-menu added to this menu is no longer its CMenu's to destroy.
void CMenu::ReleasePopup(UINT flags, UINT_PTR idOrPopup) {
    HMENU popup = reinterpret_cast<HMENU>(idOrPopup);
    // Without this, the sub-menu's CMenu would delete a handle that the parent entry also deletes.
    // The CMenu stays attached and can still be used to change the sub-menu. The callers have
    // already ruled out a null handle.
    if ((flags & MF_POPUP) && popup->wrapper != nullptr)
        popup->wrapper->m_bOwnsMenu = false;
}

BOOL CMenu::DestroyMenu() {
    // Detach clears the links and the ownership flag first, so the destructor of CMenu cannot
    // delete the menu a second time.
    HMENU menu = Detach();
    if (menu == nullptr)
        return FALSE;
    delete menu;
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    if (m_hMenu == nullptr || ((flags & MF_POPUP) && idOrPopup == 0))
        return FALSE;
    ReleasePopup(flags, idOrPopup);
    m_hMenu->entries.push_back(makeEntry(flags, idOrPopup, text));
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    if (m_hMenu == nullptr || ((flags & MF_POPUP) && idOrPopup == 0))
        return FALSE;
    ReleasePopup(flags, idOrPopup);
    auto& entries = m_hMenu->entries;
    size_t at = entries.size();
    if (flags & MF_BYPOSITION) {
        // A position past the end appends: 99 in a menu of three entries becomes 3.
        at = std::min(static_cast<size_t>(position), entries.size());
    } else {
        PxMenuHandle* owner = nullptr;
        // The new entry goes before the one found, but only if that one lies directly in this
        // menu. An id that is missing or found in a sub-menu leaves at at the end.
        if (VstlMenuEntry* found = findEntry(m_hMenu, position, MF_BYCOMMAND, &owner);
            found != nullptr && owner == m_hMenu)
            at = static_cast<size_t>(found - entries.data());
    }
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at),
                   makeEntry(flags, idOrPopup, text));
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags) {
    PxMenuHandle* owner = nullptr;
    VstlMenuEntry* entry = findEntry(m_hMenu, position, flags, &owner);
    if (entry == nullptr)
        return FALSE;
    // owner may be a sub-menu when the entry was found by command. Erasing an entry also destroys
    // its sub-menu, and a CMenu attached to that is left with a null handle.
    owner->entries.erase(owner->entries.begin() + (entry - owner->entries.data()));
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT position, UINT flags) {
    return DeleteMenu(position, flags);
}

UINT CMenu::GetMenuItemCount() const {
    return m_hMenu != nullptr ? static_cast<UINT>(m_hMenu->entries.size()) : static_cast<UINT>(-1);
}

UINT CMenu::GetMenuItemID(int position) const {
    if (m_hMenu == nullptr || position < 0 || position >= static_cast<int>(m_hMenu->entries.size()))
        return static_cast<UINT>(-1);
    const VstlMenuEntry& entry = m_hMenu->entries[static_cast<size_t>(position)];
    // An entry with a sub-menu gives -1, the same as a bad position, while a separator gives 0.
    if (entry.popup)
        return static_cast<UINT>(-1);
    return (entry.flags & MF_SEPARATOR) ? 0 : entry.id;
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
    PxMenuHandle* owner = nullptr;
    VstlMenuEntry* entry = findEntry(m_hMenu, item, flags, &owner);
    // A missing entry and one without text both give an empty string and a length of 0.
    text = entry != nullptr ? CString(entry->text) : CString();
    return text.GetLength();
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    PxMenuHandle* owner = nullptr;
    VstlMenuEntry* entry = findEntry(m_hMenu, item, flags, &owner);
    // The value for a missing entry has all bits set, so compare with it before testing single
    // flags; MF_CHECKED would seem to be set.
    return entry != nullptr ? entry->flags : static_cast<UINT>(-1);
}

CMenu* CMenu::GetSubMenu(int position) const {
    if (m_hMenu == nullptr || position < 0 || position >= static_cast<int>(m_hMenu->entries.size()))
        return nullptr;
    const VstlMenuEntry& entry = m_hMenu->entries[static_cast<size_t>(position)];
    return entry.popup ? FromHandle(entry.popup.get()) : nullptr;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
    PxMenuHandle* owner = nullptr;
    VstlMenuEntry* entry = findEntry(m_hMenu, item, enable & MF_BYPOSITION, &owner);
    if (entry == nullptr)
        return static_cast<UINT>(-1);
    // Both bits are replaced together, so MF_ENABLED, which is 0, clears them. The return value is
    // the earlier state, or -1 for a missing entry.
    UINT previous = entry->flags & (MF_GRAYED | MF_DISABLED);
    entry->flags =
        (entry->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
    PxMenuHandle* owner = nullptr;
    VstlMenuEntry* entry = findEntry(m_hMenu, item, check & MF_BYPOSITION, &owner);
    if (entry == nullptr)
        return static_cast<UINT>(-1);
    UINT previous = entry->flags & MF_CHECKED;
    entry->flags = (entry->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return previous;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int, int, CWnd* owner, LPCRECT) {
    if (m_hMenu == nullptr)
        return FALSE;
    UINT chosen = vstlTrackPopupMenu(m_hMenu);
    // With TPM_RETURNCMD the caller gets the command id itself and no WM_COMMAND is sent.
    // Otherwise the owner receives the command, unless TPM_NONOTIFY is set, and the result only
    // tells whether something was chosen.
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    if (chosen != 0 && owner != nullptr && (flags & TPM_NONOTIFY) == 0)
        owner->SendMessage(WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return chosen != 0 ? TRUE : FALSE;
}
