/*
 * Takes one key combination system-wide, in a way chosen when the program is built: an X11 key
 * grab, a Windows hot key, or stubs that refuse. grab() drops the former keys, translates the new
 * ones, claims them and installs the object as a native event filter, which turns a matching press
 * into a queued activated(). keycode_ is the shared state: non-zero after a successful grab(),
 * zero again after release(), and the filter ignores events while it is zero.
 */
#include "services/global_shortcut.h"

#include <QGuiApplication>
#include <array>

#ifdef PELMARO_HOST_X11
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#elif defined(_WIN32)
#include "platform/os/hot_key.h"
#endif

namespace pelmaro_host {

// Letters map to their lower-case keysyms, as Shift is carried separately in the modifiers: Key_C
// gives 'a' + 2 = 0x63. Function keys run on from F1, so F5 gives 0xffbe + 4 = 0xffc2.
uint32_t x11KeysymOf(Qt::Key key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'a' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 0xffbe + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Space:
      return 0x20;
    case Qt::Key_Print:
      return 0xff61;
    case Qt::Key_Insert:
      return 0xff63;
    case Qt::Key_Pause:
      return 0xff13;
    default:
      return 0;
  }
}

#ifdef PELMARO_HOST_X11

namespace {

// Null without an application object or when Qt runs on another platform such as Wayland. The
// connection belongs to Qt and must not be closed here.
xcb_connection_t* x11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// Caps Lock and Num Lock change the state a key press reports; the grab must
// hold with either on.
constexpr std::array<uint16_t, 4> kLockCombinations = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                                       XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

// Finds the first key that carries the keysym in any of its columns. The table is one flat row of
// perCode entries per key: with a lowest code of 8 and 7 entries each, a match at index 325 = 46 *
// 7 + 3 means code 8 + 46 = 54. The result 0 can stand for "not found" because X key codes start
// at 8.
uint8_t keycodeOf(xcb_connection_t* c, uint32_t keysym) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  // xcb leaves the reply for the caller to free, and the keysyms read below lie inside it, so it
  // has to live until the search ends.
  const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
      xcb_get_keyboard_mapping_reply(
          c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr),
      &std::free);
  if (!mapping) return 0;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
  const int perCode = mapping->keysyms_per_keycode;
  for (int code = 0; code < count; ++code) {
    for (int i = 0; i < perCode; ++i) {
      if (syms[code * perCode + i] == keysym) return uint8_t(setup->min_keycode + code);
    }
  }
  return 0;
}

// Alt is taken as Mod1 and Meta as Mod4, the customary X layout. Ctrl+Alt becomes 0x04 | 0x08 =
// 0x0c.
uint16_t x11Modifiers(Qt::KeyboardModifiers mods) {
  uint16_t out = 0;
  if (mods & Qt::ControlModifier) out |= XCB_MOD_MASK_CONTROL;
  if (mods & Qt::AltModifier) out |= XCB_MOD_MASK_1;
  if (mods & Qt::ShiftModifier) out |= XCB_MOD_MASK_SHIFT;
  if (mods & Qt::MetaModifier) out |= XCB_MOD_MASK_4;
  return out;
}

}  // namespace

bool GlobalShortcut::available() { return x11Connection() != nullptr; }

bool GlobalShortcut::grab(QKeyCombination keys) {
  // The former keys go first, so a failed call leaves none held, not the old ones.
  release();
  xcb_connection_t* c = x11Connection();
  const uint32_t keysym = x11KeysymOf(keys.key());
  // A shortcut without a modifier would take a key from every program.
  if (c == nullptr || keysym == 0 || keys.keyboardModifiers() == Qt::NoModifier) return false;
  const uint8_t keycode = keycodeOf(c, keysym);
  if (keycode == 0) return false;
  const uint16_t mods = x11Modifiers(keys.keyboardModifiers());
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  bool held = true;
  for (uint16_t lock : kLockCombinations) {
    // The checked form lets a refusal be read right here; unchecked, it would turn up later among
    // the connection's events.
    const xcb_void_cookie_t cookie = xcb_grab_key_checked(c, 1, root, mods | lock, keycode,
                                                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    // BadAccess: another client grabbed the same keys first.
    if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
      std::free(error);
      held = false;
    }
  }
  // Stored before the outcome is looked at, because release() works from these fields and does
  // nothing while keycode_ is 0. Otherwise the combinations that did succeed would stay grabbed
  // after a partial failure.
  keycode_ = keycode;
  modifiers_ = mods;
  root_ = root;
  if (!held) {
    release();
    return false;
  }
  QCoreApplication::instance()->installNativeEventFilter(this);
  return true;
}

void GlobalShortcut::release() {
  if (keycode_ == 0) return;
  if (xcb_connection_t* c = x11Connection()) {
    for (uint16_t lock : kLockCombinations) {
      xcb_ungrab_key(c, keycode_, root_, modifiers_ | lock);
    }
    // xcb only buffers the ungrab requests; the flush sends them now, so that other programs can
    // take the keys.
    xcb_flush(c);
  }
  QCoreApplication::instance()->removeNativeEventFilter(this);
  keycode_ = 0;
}

bool GlobalShortcut::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (keycode_ == 0 || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit merely marks events sent by another client, so it is masked off before comparing
  // the type.
  if ((event->response_type & 0x7f) != XCB_KEY_PRESS) return false;
  const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
  // The locks and the mouse buttons held say nothing about the shortcut.
  constexpr uint16_t kKeyModifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 |
                                     XCB_MOD_MASK_3 | XCB_MOD_MASK_4 | XCB_MOD_MASK_5;
  // With Ctrl+Shift grabbed (0x05) and Num Lock on (0x10), the state 0x15 is reduced to 0x05 and
  // matches. The comparison is exact, so the same key with Alt added, which a focused window may
  // receive, is left to Qt.
  if (press->detail != keycode_ || (press->state & kKeyModifiers) != modifiers_) return false;
  // Let the event go out of Qt's reader before a capture hides the window.
  QMetaObject::invokeMethod(this, &GlobalShortcut::activated, Qt::QueuedConnection);
  return true;
}

#elif defined(_WIN32)

namespace {

// One shortcut per program, so one identifier.
constexpr int kHotKeyId = 0x5150;

// Windows numbers letters by their upper-case codes, unlike the X keysyms above, and function keys
// from 0x70: F5 gives 0x74. Keys outside the list give 0.
unsigned virtualKeyOf(Qt::Key key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 0x70 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Space:
      return 0x20;
    case Qt::Key_Print:
      return 0x2C;
    case Qt::Key_Insert:
      return 0x2D;
    case Qt::Key_Pause:
      return 0x13;
    default:
      return 0;
  }
}

}  // namespace

bool GlobalShortcut::available() { return true; }

bool GlobalShortcut::grab(QKeyCombination keys) {
  release();
  const Qt::KeyboardModifiers mods = keys.keyboardModifiers();
  const ambrel::os::HotKeys hotKeys{
      mods.testFlag(Qt::ControlModifier), mods.testFlag(Qt::AltModifier),
      mods.testFlag(Qt::ShiftModifier), mods.testFlag(Qt::MetaModifier), virtualKeyOf(keys.key())};
  // A truthy result means the keys were not registered; keycode_ then stays 0 and no filter is
  // installed.
  if (ambrel::os::registerHotKey(kHotKeyId, hotKeys)) return false;
  // Just a mark that the keys are held; the hot key itself is known by kHotKeyId.
  keycode_ = 1;
  QCoreApplication::instance()->installNativeEventFilter(this);
  return true;
}

void GlobalShortcut::release() {
  if (keycode_ == 0) return;
  ambrel::os::unregisterHotKey(kHotKeyId);
  QCoreApplication::instance()->removeNativeEventFilter(this);
  keycode_ = 0;
}

bool GlobalShortcut::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (keycode_ == 0 || eventType != "windows_generic_MSG") return false;
  if (!ambrel::os::isHotKeyPress(*static_cast<const MSG*>(message), kHotKeyId)) return false;
  QMetaObject::invokeMethod(this, &GlobalShortcut::activated, Qt::QueuedConnection);
  return true;
}

#else

bool GlobalShortcut::available() { return false; }
bool GlobalShortcut::grab(QKeyCombination) { return false; }
void GlobalShortcut::release() {}
bool GlobalShortcut::nativeEventFilter(const QByteArray&, void*, qintptr*) { return false; }

#endif

GlobalShortcut::GlobalShortcut(QObject* parent) : QObject(parent) {}

// The keys are held by the connection or the thread, not by this object, so they would stay taken
// after it if not given up here.
GlobalShortcut::~GlobalShortcut() { release(); }

}  // namespace pelmaro_host
