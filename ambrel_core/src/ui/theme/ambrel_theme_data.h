/*
 * Holds a finished theme as a plain value that C++ fills and QML reads by property name.
 * AmbrelTheme::base writes the role colours through the meta-object, then sets the page, bar and
 * card colours from them; the sizes and input flags keep the defaults given here, so light and
 * dark share them. The properties have no notify signals of their own: AmbrelStyle exposes the
 * whole value as `colors`, and its changed signal covers all of it at once.
 */
#pragma once

#include <QColor>
#include <QMetaType>
#include <QtGlobal>

namespace ambrel {

// One built theme as QML reads it: every colour role of the scheme plus the few shape and
// surface choices that the frame's controls apply on top of the toolkit's defaults.
// Property names are the Material 3 role names.
class AmbrelThemeData {
  // Each property is tied to the member of the same name, so a write by name lands directly in the
  // field. A role renamed here must be renamed in kSchemeRoles too, or the lookup in
  // AmbrelTheme::base no longer finds it.
  Q_GADGET
  Q_PROPERTY(bool dark MEMBER dark)
  Q_PROPERTY(QColor primary MEMBER primary)
  Q_PROPERTY(QColor onPrimary MEMBER onPrimary)
  Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer)
  Q_PROPERTY(QColor onPrimaryContainer MEMBER onPrimaryContainer)
  Q_PROPERTY(QColor secondary MEMBER secondary)
  Q_PROPERTY(QColor onSecondary MEMBER onSecondary)
  Q_PROPERTY(QColor secondaryContainer MEMBER secondaryContainer)
  Q_PROPERTY(QColor onSecondaryContainer MEMBER onSecondaryContainer)
  Q_PROPERTY(QColor tertiary MEMBER tertiary)
  Q_PROPERTY(QColor onTertiary MEMBER onTertiary)
  Q_PROPERTY(QColor tertiaryContainer MEMBER tertiaryContainer)
  Q_PROPERTY(QColor onTertiaryContainer MEMBER onTertiaryContainer)
  Q_PROPERTY(QColor error MEMBER error)
  Q_PROPERTY(QColor onError MEMBER onError)
  Q_PROPERTY(QColor errorContainer MEMBER errorContainer)
  Q_PROPERTY(QColor onErrorContainer MEMBER onErrorContainer)
  Q_PROPERTY(QColor background MEMBER background)
  Q_PROPERTY(QColor onBackground MEMBER onBackground)
  Q_PROPERTY(QColor surface MEMBER surface)
  Q_PROPERTY(QColor onSurface MEMBER onSurface)
  Q_PROPERTY(QColor surfaceVariant MEMBER surfaceVariant)
  Q_PROPERTY(QColor onSurfaceVariant MEMBER onSurfaceVariant)
  Q_PROPERTY(QColor outline MEMBER outline)
  Q_PROPERTY(QColor outlineVariant MEMBER outlineVariant)
  Q_PROPERTY(QColor shadow MEMBER shadow)
  Q_PROPERTY(QColor scrim MEMBER scrim)
  Q_PROPERTY(QColor inverseSurface MEMBER inverseSurface)
  Q_PROPERTY(QColor inverseOnSurface MEMBER inverseOnSurface)
  Q_PROPERTY(QColor inversePrimary MEMBER inversePrimary)
  Q_PROPERTY(QColor surfaceTint MEMBER surfaceTint)
  Q_PROPERTY(QColor surfaceDim MEMBER surfaceDim)
  Q_PROPERTY(QColor surfaceBright MEMBER surfaceBright)
  Q_PROPERTY(QColor surfaceContainerLowest MEMBER surfaceContainerLowest)
  Q_PROPERTY(QColor surfaceContainerLow MEMBER surfaceContainerLow)
  Q_PROPERTY(QColor surfaceContainer MEMBER surfaceContainer)
  Q_PROPERTY(QColor surfaceContainerHigh MEMBER surfaceContainerHigh)
  Q_PROPERTY(QColor surfaceContainerHighest MEMBER surfaceContainerHighest)
  Q_PROPERTY(QColor primaryFixed MEMBER primaryFixed)
  Q_PROPERTY(QColor primaryFixedDim MEMBER primaryFixedDim)
  Q_PROPERTY(QColor onPrimaryFixed MEMBER onPrimaryFixed)
  Q_PROPERTY(QColor onPrimaryFixedVariant MEMBER onPrimaryFixedVariant)
  Q_PROPERTY(QColor secondaryFixed MEMBER secondaryFixed)
  Q_PROPERTY(QColor secondaryFixedDim MEMBER secondaryFixedDim)
  Q_PROPERTY(QColor onSecondaryFixed MEMBER onSecondaryFixed)
  Q_PROPERTY(QColor onSecondaryFixedVariant MEMBER onSecondaryFixedVariant)
  Q_PROPERTY(QColor tertiaryFixed MEMBER tertiaryFixed)
  Q_PROPERTY(QColor tertiaryFixedDim MEMBER tertiaryFixedDim)
  Q_PROPERTY(QColor onTertiaryFixed MEMBER onTertiaryFixed)
  Q_PROPERTY(QColor onTertiaryFixedVariant MEMBER onTertiaryFixedVariant)
  Q_PROPERTY(QColor pageBackground MEMBER pageBackground)
  Q_PROPERTY(QColor appBarColor MEMBER appBarColor)
  Q_PROPERTY(qreal appBarScrolledElevation MEMBER appBarScrolledElevation)
  Q_PROPERTY(QColor cardColor MEMBER cardColor)
  Q_PROPERTY(qreal cardElevation MEMBER cardElevation)
  Q_PROPERTY(qreal cardRadius MEMBER cardRadius)
  Q_PROPERTY(QColor cardBorderColor MEMBER cardBorderColor)
  Q_PROPERTY(qreal cardBorderWidth MEMBER cardBorderWidth)
  Q_PROPERTY(qreal dividerThickness MEMBER dividerThickness)
  Q_PROPERTY(qreal inputRadius MEMBER inputRadius)
  Q_PROPERTY(bool inputDense MEMBER inputDense)
  Q_PROPERTY(bool inputFilled MEMBER inputFilled)
  Q_PROPERTY(qreal buttonRadius MEMBER buttonRadius)

 public:
  bool dark = false;

  // The colours from here on start as invalid QColors and get their values in AmbrelTheme::base.
  // An "on" role is for content drawn over the role it names: primary has tone 40 in light and 80
  // in dark, onPrimary 100 and 20.
  QColor primary;
  QColor onPrimary;
  QColor primaryContainer;
  QColor onPrimaryContainer;
  QColor secondary;
  QColor onSecondary;
  QColor secondaryContainer;
  QColor onSecondaryContainer;
  QColor tertiary;
  QColor onTertiary;
  QColor tertiaryContainer;
  QColor onTertiaryContainer;
  QColor error;
  QColor onError;
  QColor errorContainer;
  QColor onErrorContainer;
  QColor background;
  QColor onBackground;
  QColor surface;
  QColor onSurface;
  // Drawn, like the next three, from the neutralVariant palette, whose chroma is 8 against 6 for
  // neutral.
  QColor surfaceVariant;
  QColor onSurfaceVariant;
  QColor outline;
  QColor outlineVariant;
  // Tone 0 in both brightnesses, as is scrim.
  QColor shadow;
  QColor scrim;
  // Close to the other brightness's surface: tone 20 in light, 90 in dark.
  QColor inverseSurface;
  QColor inverseOnSurface;
  // The tones of primary swapped, 80 in light and 40 in dark, to suit inverseSurface.
  QColor inversePrimary;
  QColor surfaceTint;
  // Tone 87 in light; in dark it equals surface at tone 6.
  QColor surfaceDim;
  // Equals surface in light at tone 98; in dark it rises to 24.
  QColor surfaceBright;
  // From lowest to highest the five container tones move away from the extreme: 100, 96, 94, 92,
  // 90 in light and 4, 10, 12, 17, 22 in dark.
  QColor surfaceContainerLowest;
  QColor surfaceContainerLow;
  QColor surfaceContainer;
  QColor surfaceContainerHigh;
  QColor surfaceContainerHighest;
  QColor primaryFixed;
  QColor primaryFixedDim;
  QColor onPrimaryFixed;
  QColor onPrimaryFixedVariant;
  QColor secondaryFixed;
  QColor secondaryFixedDim;
  QColor onSecondaryFixed;
  QColor onSecondaryFixedVariant;
  QColor tertiaryFixed;
  QColor tertiaryFixedDim;
  QColor onTertiaryFixed;
  QColor onTertiaryFixedVariant;

  // Copy of surfaceContainerLowest, so cards at surfaceContainerLow stand out from it: tone 100
  // against 96 in light, 4 against 10 in dark.
  QColor pageBackground;
  QColor appBarColor;
  qreal appBarScrolledElevation = 1;  // only while content scrolls under the bar
  QColor cardColor;
  qreal cardElevation = 0;
  qreal cardRadius = 12;
  // outlineVariant at half opacity, so the surface beneath shows through.
  QColor cardBorderColor;
  qreal cardBorderWidth = 1;
  qreal dividerThickness = 1;  // the whole space a divider takes, line included
  qreal inputRadius = 10;
  bool inputDense = true;
  bool inputFilled = false;
  qreal buttonRadius = 10;  // no border of its own: outlined buttons keep their outline
};

}  // namespace ambrel

// Lets the theme travel in a QVariant; the macro has to stand outside the namespace and after the
// complete type.
Q_DECLARE_METATYPE(ambrel::AmbrelThemeData)
