import QtQuick
import Ambrel

// The home used until a utility hands in its own: the shell around an empty
// state.
AmbrelShell {
    body: Component {
        AmbrelEmptyState {
            icon: "qr_code_scanner"
            title: AmbrelContext.app.title
            subtitle: AmbrelContext.versionLabel
        }
    }
}
