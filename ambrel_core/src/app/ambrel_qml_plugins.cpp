// Compiled into every program that links ambrel_qml, so the frame's static
// QML modules register themselves with the engine.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(AmbrelPlugin)
Q_IMPORT_QML_PLUGIN(Ambrel_StylePlugin)
