#pragma once

// Tells screen readers how the program's own controls read: a picture as a graphic named by
// its accessible name, a window as a window, an error box as an alert, and a label of plain
// text the user may select as a label that offers its text as text too. Which a label is, is
// decided when a screen reader is first told of it: such a label gets its text after it has
// been made selectable. A window lists its children as Qt does, less those its form sets the
// property "hiddenFromScreenReaders" on: controls that only lend something to others, such as
// a picture that is heard through its copies. Installed once, by the first window or box;
// later calls do nothing.
void InstallAccessibility();
