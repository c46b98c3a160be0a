/*
 * Holds the wizard's help text as a single compile-time constant, so that what is printed and what
 * the manual page is made from cannot drift apart. The text describes the command line, the
 * database files and the order of the wizard's steps, and has to be edited along with any of them.
 */
#pragma once
// What `waterway --help` prints. The build turns it into the manual page
// waterway(1), so that the two say the same.

#include <string_view>

namespace waterway::ui {

// A raw literal: line breaks and indentation reach the reader exactly as typed. It starts right
// after the opening parenthesis, so no blank line comes first, and ends with its own newline. A
// closing parenthesis directly followed by a double quote would end the text early.
inline constexpr std::string_view kWizardUsage =
    R"(usage: waterway [FILE.waterway.json]
Waterway Designer sizes a grassed waterway of parabolic cross-section for the
runoff of a small agricultural watershed in Illinois, in a wizard of three
pages: the runoff curve number from the soil and the land use, the peak flow
by the SCS curve-number method with the 10-year, 24-hour rainfall picked on a
county map, and the channel's top width and depth from the permissible
velocity and the retardance of the grass. Finish shows a summary that prints
the design report, saves it as PDF and saves the design. All quantities are
in US customary units.

At every start the wizard asks for the directory of the soil database, which
holds soilnameg.csv and soilnog.csv (one soil a line:
Name,Number,HydrologicGroup,KFactor) and HARROW.CUR, the pointer shown over a
county of the map. The chooser opens in the sample database installed with
the program, share/waterway/database under its prefix: press Open there, or
pick the directory of your own database.

arguments:
  FILE.waterway.json  a design saved by the summary's Save Design...; after
                      the database choice its fields are filled in and each
                      page's computations run as the clicks would run them

options:
  --help              print this text and exit

Qt's own options are taken as well, for example -platform offscreen.

The wizard writes no file unless one is chosen in its dialogs. The headless
tool waterway-cli computes the same from field texts.
)";

}  // namespace waterway::ui
