#pragma once

class QWidget;

// Tells screen readers how the program's own controls read: a picture as a graphic
// named by its accessible name, a window's children without those kept out, and an error
// box as an alert. Installed once, by the first window or box; later calls do nothing.
void InstallAccessibility();

// Keeps a control out of what screen readers are told a window holds, for one that
// only lends its picture to others.
void HideFromScreenReaders(QWidget &widget);
