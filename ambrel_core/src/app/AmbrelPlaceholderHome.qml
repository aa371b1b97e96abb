import QtQuick
import Ambrel
import Ambrel.Widgets

// The home used until a utility hands in its own: the shell around an empty
// state.
AmbrelShell {
    body: Component {
        AmbrelEmptyState {
            icon: "qr_code_scanner"
            title: AmbrelContext.title
            subtitle: AmbrelContext.versionLabel
        }
    }
}
