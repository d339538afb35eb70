#pragma once
// How a tool-bar button reads to assistive technology: a push button named by
// its hint, described by its tool tip (hint and keys), that can be pressed;
// an exclusive button as a check box. A command button may report a state of
// the window as its checked state (the notes window's flag buttons report
// the day's flag) while it is drawn exactly as before. The bar holding the
// buttons is a tool bar.

namespace vantory {

// Installed once by the first button made.
void InstallGadgetAccessibility();

}  // namespace vantory
