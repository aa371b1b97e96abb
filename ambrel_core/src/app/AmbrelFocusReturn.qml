import QtQuick
import QtQuick.Templates as T

// Gives the keyboard focus back to where it was when a popup opened, once the
// popup has closed (Escape, a choice, a click outside); Qt 6.4 leaves it with
// no item, so the next Tab would start over from the top of the window. A
// popup that hands the focus to another one (a menu entry that opens a
// dialog) leaves it alone. The focus comes back marked as from the keyboard
// only when it had been.
QtObject {
    id: keeper

    required property T.Popup popup
    // Where the focus goes when the item that had it has gone away meanwhile
    // (the entry of a menu that has closed).
    property Item fallback: null

    property Item opener: null
    property bool byKeyboard: false

    function focusItem() {
        const anchor = keeper.popup.parent
        return anchor && anchor.Window.window ? anchor.Window.window.activeFocusItem : null
    }

    function isInPopup(item) {
        const popupItem = keeper.popup.contentItem ? keeper.popup.contentItem.parent : null
        for (let p = item; p; p = p.parent) {
            if (p === popupItem)
                return true
        }
        return false
    }

    property Connections watcher: Connections {
        target: keeper.popup

        function onAboutToShow() {
            const item = keeper.focusItem()
            keeper.opener = keeper.isInPopup(item) ? null : item
            const control = keeper.opener as T.Control
            keeper.byKeyboard = control !== null && control.visualFocus
        }

        function onClosed() {
            const now = keeper.focusItem()
            const window = keeper.popup.parent ? keeper.popup.parent.Window.window : null
            const lost = now === null || (window && now === window.contentItem) || keeper.isInPopup(now)
            let target = keeper.opener
            if (!target || !target.visible || !target.enabled)
                target = keeper.fallback
            if (lost && target && target.visible && target.enabled)
                target.forceActiveFocus(keeper.byKeyboard ? Qt.TabFocusReason : Qt.PopupFocusReason)
            keeper.opener = null
        }
    }
}
