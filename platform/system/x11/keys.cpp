/*
 * Maps X key symbols and modifier bits to the program's own keys and flags by plain lookup,
 * keeping no state.
 */
#include "platform/system/x11/keys.h"

#include "platform/system/x11/xlib.h"

namespace sys::x11 {

// `ch` is written for Key::Character alone and otherwise keeps its value, so a caller can try a
// second symbol with the same variable.
Key TranslateKeysym(KeySym symbol, char& ch) {
  switch (symbol) {
    case XK_Tab: case XK_ISO_Left_Tab: case XK_KP_Tab: return Key::Tab;
    case XK_Return: case XK_KP_Enter: return Key::Enter;
    case XK_space: case XK_KP_Space: return Key::Space;
    case XK_Escape: return Key::Escape;
    case XK_Left: case XK_KP_Left: return Key::Left;
    case XK_Right: case XK_KP_Right: return Key::Right;
    case XK_Up: case XK_KP_Up: return Key::Up;
    case XK_Down: case XK_KP_Down: return Key::Down;
    case XK_F1: return Key::F1;
    case XK_F4: return Key::F4;
    case XK_F10: return Key::F10;
    case XK_Menu: return Key::ContextMenu;
    case XK_Shift_L: case XK_Shift_R: return Key::Shift;
    case XK_Control_L: case XK_Control_R: return Key::Control;
    case XK_Alt_L: case XK_Alt_R: case XK_Meta_L: case XK_Meta_R: return Key::Alt;
    default: break;
  }
  if (symbol >= XK_a && symbol <= XK_z) {
    ch = char('a' + (symbol - XK_a));
    return Key::Character;
  }
  // Capitals fold to small letters, so XK_C gives 'c' as XK_c does; Shift is told by the modifiers
  // instead.
  if (symbol >= XK_A && symbol <= XK_Z) {
    ch = char('a' + (symbol - XK_A));
    return Key::Character;
  }
  if (symbol >= XK_0 && symbol <= XK_9) {
    ch = char('0' + (symbol - XK_0));
    return Key::Character;
  }
  return Key::None;
}

Modifiers ModifiersOf(unsigned state) {
  // Mod1 is taken as Alt, which is the usual mapping on X servers.
  return {(state & ShiftMask) != 0, (state & ControlMask) != 0, (state & Mod1Mask) != 0};
}

}  // namespace sys::x11
