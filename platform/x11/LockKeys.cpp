#include "LockKeys.h"
#include "VirtualKeyCodes.h"
#include "X11Display.h"
#include <X11/XKBlib.h>
#include <array>

namespace {

// The indicator light of a lock key, by its position among the keyboard's lights; -1 without one.
int indicatorIndex(UINT vk)
{
    struct Light {
        UINT vk;
        const char* name;
    };
    static constexpr Light lights[] = {{VK_CAPITAL, "Caps Lock"}, {VK_NUMLOCK, "Num Lock"}, {VK_SCROLL, "Scroll Lock"}};
    // The lights' positions are the keyboard's own: looked up once.
    static const auto indices = [] {
        std::array<int, std::size(lights)> found{-1, -1, -1};
        if (Display* display = AfxX11Display()) {
            for (size_t i = 0; i < std::size(lights); ++i) {
                int index = -1;
                if (XkbGetNamedIndicator(display, XInternAtom(display, lights[i].name, False), &index, nullptr,
                                         nullptr, nullptr))
                    found[i] = index;
            }
        }
        return found;
    }();
    for (size_t i = 0; i < std::size(lights); ++i) {
        if (lights[i].vk == vk)
            return indices[i];
    }
    return -1;
}

} // namespace

CLockKeyState CLockKeyState::Read()
{
    CLockKeyState state;
    if (Display* display = AfxX11Display())
        XkbGetIndicatorState(display, XkbUseCoreKbd, &state.m_indicators);
    return state;
}

bool CLockKeyState::IsToggled(UINT vk) const
{
    const int index = indicatorIndex(vk);
    return index >= 0 && (m_indicators >> index) & 1u;
}
