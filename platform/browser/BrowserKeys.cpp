/*
 * Translates key presses into browser commands by searching a fixed table. AfxBrowserKeyOf() lets
 * only key-down messages through and hands their key and modifier flags to AfxBrowserKeyFor(),
 * which returns the command of the first row that fits, or nothing.
 */
#include "BrowserKeys.h"
#include "AcceleratorTable.h"
#include "VirtualKeyCodes.h"
#include "VirtualKeys.h"
#include "WindowMessages.h"
#include "Wnd.h"

namespace {

// The modifiers are the complete set that must be held, 0 meaning none. Several rows may lead to
// the same command.
struct KeyBinding {
    UINT vk;
    BYTE modifiers;
    BrowserKey key;
};

// Function key codes are consecutive, so each of these is an offset from VK_F1.
constexpr UINT VK_F3 = VK_F1 + 2;
constexpr UINT VK_F4 = VK_F1 + 3;
constexpr UINT VK_F5 = VK_F1 + 4;

// Plus is Shift with the equals key on most layouts, and the keypad's plus (and minus, and 0
// with Num Lock) arrive as the same keys.
constexpr KeyBinding kBindings[] = {
    {VK_F5, 0, BrowserKey::Reload},
    {'R', FCONTROL, BrowserKey::Reload},
    {VK_F5, FCONTROL, BrowserKey::ReloadFromServer},
    {VK_F5, FSHIFT, BrowserKey::ReloadFromServer},
    {'R', FCONTROL | FSHIFT, BrowserKey::ReloadFromServer},
    {VK_LEFT, FALT, BrowserKey::Back},
    {VK_RIGHT, FALT, BrowserKey::Forward},
    {VK_BROWSER_BACK, 0, BrowserKey::Back},
    {VK_BROWSER_FORWARD, 0, BrowserKey::Forward},
    {VK_BROWSER_REFRESH, 0, BrowserKey::Reload},
    {VK_ESCAPE, 0, BrowserKey::Stop},
    {VK_BROWSER_STOP, 0, BrowserKey::Stop},
    {VK_OEM_PLUS, FCONTROL, BrowserKey::ZoomIn},
    {VK_OEM_PLUS, FCONTROL | FSHIFT, BrowserKey::ZoomIn},
    {VK_ADD, FCONTROL, BrowserKey::ZoomIn},
    {VK_OEM_MINUS, FCONTROL, BrowserKey::ZoomOut},
    {VK_OEM_MINUS, FCONTROL | FSHIFT, BrowserKey::ZoomOut},
    {VK_SUBTRACT, FCONTROL, BrowserKey::ZoomOut},
    {'0', FCONTROL, BrowserKey::ZoomReset},
    {'F', FCONTROL, BrowserKey::Find},
    {VK_F3, 0, BrowserKey::FindNext},
    {'G', FCONTROL, BrowserKey::FindNext},
    {VK_F3, FSHIFT, BrowserKey::FindPrevious},
    {'G', FCONTROL | FSHIFT, BrowserKey::FindPrevious},
    {'W', FCONTROL, BrowserKey::CloseWindow},
    {VK_F4, FCONTROL, BrowserKey::CloseWindow},
};

} // namespace

std::optional<BrowserKey> AfxBrowserKeyFor(UINT vk, BYTE modifiers)
{
    for (const KeyBinding& binding : kBindings) {
        // Equality, not inclusion: Ctrl+Shift+R passes over the Ctrl+R row and finds
        // ReloadFromServer, while Ctrl+Shift+F has no row and finds nothing.
        if (binding.vk == vk && binding.modifiers == modifiers)
            return binding.key;
    }
    return std::nullopt;
}

std::optional<BrowserKey> AfxBrowserKeyOf(const MSG* pMsg)
{
    // A key pressed with Alt arrives as WM_SYSKEYDOWN, so without it Alt+Left and Alt+Right would
    // never reach the table.
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN)
        return std::nullopt;
    return AfxBrowserKeyFor(UINT(pMsg->wParam), AfxModifierFlags(pMsg->modifiers));
}
