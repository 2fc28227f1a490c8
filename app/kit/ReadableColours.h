#pragma once

class QColor;

// How far apart two colours are for the eye, from 1 (the same) to 21 (black on white), as the web's
// accessibility guidelines measure it; 4.5 or more reads well as body text.
double contrastRatio(const QColor &first, const QColor &second);

// The colour a window asks for where it reads well on the background; otherwise the same hue made
// lighter or darker until it does, so a caption's blue stays blue under a dark palette.
QColor readableOn(const QColor &wanted, const QColor &background);

// Check boxes and option buttons keep an edge that shows under a dark palette, where the style's own
// edge sinks into the dark; under a light palette they are drawn as the style draws them. The
// application installs it once, after it is made.
void installReadableMarks();
