#pragma once

class QWindow;

namespace pelmaro_host {

// On Windows the title bar follows the "AppsUseLightTheme" setting for apps,
// now and whenever Windows reports a colour or theme change; the app's own
// appearance mode does not affect it. Elsewhere the window manager decides.
void followSystemTitleBarTheme(QWindow& window);

}  // namespace pelmaro_host
