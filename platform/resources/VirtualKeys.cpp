/*
 * Translates between Qt keys and virtual-key codes through a single table of runs, and turns Qt's
 * modifier set into accelerator flags. Both key translations scan the table from the top and stop
 * at the first run that covers the key, then carry the key's distance from the run's start over to
 * the other side. They keep no state, so a new key needs a table row and no new code.
 */
#include "VirtualKeys.h"
#include "VirtualKeyCodes.h"

#include "AcceleratorTable.h"

namespace {

// Runs of consecutive keys; where two Qt keys share a code, the first is the reverse
// translation's answer.
struct KeyRun {
    int qtFirst;
    UINT vkFirst;
    // Both sides must be consecutive for this many keys, since a single offset serves both; a key
    // out of step needs a row of its own.
    int count;
};

// Row order matters for the way back: VK_TAB gives Key_Tab because that row stands before
// Key_Backtab, and in the same way Return wins over Enter and Equal over Plus.
constexpr KeyRun kKeys[] = {
    {Qt::Key_A, 'A', 26},
    {Qt::Key_0, '0', 10},
    {Qt::Key_F1, VK_F1, 24},
    {Qt::Key_Backspace, VK_BACK, 1},
    {Qt::Key_Tab, VK_TAB, 1},
    {Qt::Key_Backtab, VK_TAB, 1},
    {Qt::Key_Clear, VK_CLEAR, 1},
    {Qt::Key_Return, VK_RETURN, 1},
    {Qt::Key_Enter, VK_RETURN, 1},
    {Qt::Key_Shift, VK_SHIFT, 1},
    {Qt::Key_Control, VK_CONTROL, 1},
    {Qt::Key_Alt, VK_MENU, 1},
    {Qt::Key_Pause, VK_PAUSE, 1},
    {Qt::Key_CapsLock, VK_CAPITAL, 1},
    {Qt::Key_Escape, VK_ESCAPE, 1},
    {Qt::Key_Space, VK_SPACE, 1},
    {Qt::Key_PageUp, VK_PRIOR, 1},
    {Qt::Key_PageDown, VK_NEXT, 1},
    {Qt::Key_End, VK_END, 1},
    {Qt::Key_Home, VK_HOME, 1},
    {Qt::Key_Left, VK_LEFT, 1},
    {Qt::Key_Up, VK_UP, 1},
    {Qt::Key_Right, VK_RIGHT, 1},
    {Qt::Key_Down, VK_DOWN, 1},
    {Qt::Key_Select, VK_SELECT, 1},
    {Qt::Key_Printer, VK_PRINT, 1},
    {Qt::Key_Execute, VK_EXECUTE, 1},
    {Qt::Key_Print, VK_SNAPSHOT, 1},
    {Qt::Key_Insert, VK_INSERT, 1},
    {Qt::Key_Delete, VK_DELETE, 1},
    {Qt::Key_Help, VK_HELP, 1},
    {Qt::Key_Meta, VK_LWIN, 1},
    {Qt::Key_Menu, VK_APPS, 1},
    {Qt::Key_Sleep, VK_SLEEP, 1},
    {Qt::Key_Asterisk, VK_MULTIPLY, 1},
    {Qt::Key_NumLock, VK_NUMLOCK, 1},
    {Qt::Key_ScrollLock, VK_SCROLL, 1},
    {Qt::Key_Back, VK_BROWSER_BACK, 1},
    {Qt::Key_Forward, VK_BROWSER_FORWARD, 1},
    {Qt::Key_Refresh, VK_BROWSER_REFRESH, 1},
    {Qt::Key_Stop, VK_BROWSER_STOP, 1},
    {Qt::Key_Search, VK_BROWSER_SEARCH, 1},
    {Qt::Key_Favorites, VK_BROWSER_FAVORITES, 1},
    {Qt::Key_HomePage, VK_BROWSER_HOME, 1},
    {Qt::Key_VolumeMute, VK_VOLUME_MUTE, 1},
    {Qt::Key_VolumeDown, VK_VOLUME_DOWN, 1},
    {Qt::Key_VolumeUp, VK_VOLUME_UP, 1},
    {Qt::Key_MediaNext, VK_MEDIA_NEXT_TRACK, 1},
    {Qt::Key_MediaPrevious, VK_MEDIA_PREV_TRACK, 1},
    {Qt::Key_MediaStop, VK_MEDIA_STOP, 1},
    {Qt::Key_MediaTogglePlayPause, VK_MEDIA_PLAY_PAUSE, 1},
    {Qt::Key_MediaPlay, VK_MEDIA_PLAY_PAUSE, 1},
    {Qt::Key_LaunchMail, VK_LAUNCH_MAIL, 1},
    // Punctuation keys, as they lie on a US layout.
    {Qt::Key_Semicolon, VK_OEM_1, 1},
    {Qt::Key_Equal, VK_OEM_PLUS, 1},
    {Qt::Key_Plus, VK_OEM_PLUS, 1},
    {Qt::Key_Comma, VK_OEM_COMMA, 1},
    {Qt::Key_Minus, VK_OEM_MINUS, 1},
    {Qt::Key_Period, VK_OEM_PERIOD, 1},
    {Qt::Key_Slash, VK_OEM_2, 1},
    {Qt::Key_QuoteLeft, VK_OEM_3, 1},
    {Qt::Key_BracketLeft, VK_OEM_4, 1},
    {Qt::Key_Backslash, VK_OEM_5, 1},
    {Qt::Key_BracketRight, VK_OEM_6, 1},
    {Qt::Key_Apostrophe, VK_OEM_7, 1},
};

} // namespace

UINT AfxVirtualKeyFromQt(int qtKey)
{
    for (const KeyRun& run : kKeys) {
        // Key_F5 lies 4 past Key_F1, within the run's 24 keys, so the result is VK_F1 + 4, which
        // is VK_F5.
        if (qtKey >= run.qtFirst && qtKey < run.qtFirst + run.count)
            return run.vkFirst + UINT(qtKey - run.qtFirst);
    }
    // No run covers 0 on either side, so 0 cannot be confused with a translated key.
    return 0;
}

int AfxQtKeyFromVirtualKey(UINT vk)
{
    for (const KeyRun& run : kKeys) {
        // The lower bound is tested first, so the unsigned subtraction below cannot wrap.
        if (vk >= run.vkFirst && vk < run.vkFirst + UINT(run.count))
            return run.qtFirst + int(vk - run.vkFirst);
    }
    return 0;
}

// Modifiers combine, so Ctrl+Shift gives FCONTROL | FSHIFT; others, such as Meta or the keypad
// modifier, are dropped, and no further accelerator flag is set here.
BYTE AfxModifierFlags(Qt::KeyboardModifiers modifiers)
{
    BYTE flags = 0;
    if (modifiers & Qt::ShiftModifier)
        flags |= FSHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= FCONTROL;
    if (modifiers & Qt::AltModifier)
        flags |= FALT;
    return flags;
}
