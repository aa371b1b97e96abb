import QtQuick
import Pelmaro

// Delete on a line of a list removes the line's file, unless a batch runs.
// The line that takes the removed one's place gets the focus, so the next
// Delete or arrow key goes on from there.
QtObject {
    id: removal

    required property ItemView view
    required property int index

    signal removeRequested()

    // True when the key was Delete (taken, whether or not anything went).
    function handle(event: KeyEvent): bool {
        if (event.key !== Qt.Key_Delete && !event.matches(StandardKey.Delete))
            return false
        event.accepted = true
        if (HomeScreen.busy)
            return true
        const at = removal.index
        const list = removal.view
        removal.removeRequested()
        if (list && list.count > 0) {
            list.currentIndex = Math.min(at, list.count - 1)
            if (list.currentItem)
                list.currentItem.forceActiveFocus()
        }
        return true
    }
}
