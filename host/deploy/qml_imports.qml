// Never loaded. The file-open dialog service builds its FileDialog from a
// string at run time, which windeployqt's import scan cannot see; this file
// names the import so the deployed program folder carries QtQuick.Dialogs.
import QtQuick.Dialogs

FileDialog {}
