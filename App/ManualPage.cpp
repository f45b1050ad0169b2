/*
 * Builds the troff source of the manual page as one string. Fixed sections surround a loop over
 * FlagTable(), so the options section follows the same rows as HelpText(). Flag names and meanings
 * from the table pass through Troff(), while the fixed literals already carry their own escapes.
 */
#include "App/ManualPage.h"

#include "App/Options.h"
#include "App/Version.h"

namespace App {

namespace {

// Hyphens in flags must stay hyphens (troff would turn them into dashes); a backslash is an escape.
std::string Troff(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // The escape goes in front of the character, which is then copied as usual: "--seed"
        // becomes "\-\-seed".
        if (c == '-' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

std::string ManualPage() {
    std::string page = std::string(".TH STAIRFALL 6 \"\" \"stairfall ") + kVersion + "\" \"Games\"\n";
    page +=
        ".SH NAME\n"
        "stairfall \\- a ball falls down an endless staircase of coloured plates\n"
        ".SH SYNOPSIS\n"
        ".B stairfall\n"
        "[\\fIflags\\fR]\n"
        ".SH DESCRIPTION\n"
        "A casual 3D game: drag sideways to steer the falling ball, bounce on plates, fly off\n"
        "trampolines and collect gems.\n"
        ".SH OPTIONS\n";
    for (const FlagHelp& flag : FlagTable()) {
        page.append(".TP\n.B ").append(Troff(flag.flag));
        // The value goes in unescaped, which holds as long as no value name in the table contains
        // a hyphen or a backslash.
        if (*flag.value != '\0') page.append(" \\fI").append(flag.value).append("\\fR");
        // The meaning starts a line of its own, so it must not begin with a dot or an apostrophe:
        // troff would read the line as a request.
        page.append("\n").append(Troff(flag.meaning)).append("\n");
    }
    page +=
        ".SH CONTROLS\n"
        "Drag sideways with the mouse or a finger to steer; the left and right arrows steer as a\n"
        "finger would; Tab, and the arrows outside a run, move the focus between buttons;\n"
        "Space or Enter presses the focused button; Escape goes back or pauses;\n"
        "F11 switches fullscreen. A game controller steers with its left stick or d\\-pad;\n"
        "A presses the focused button, B goes back and Start pauses.\n"
        ".SH FILES\n"
        ".TP\n"
        ".I $XDG_DATA_HOME/stairfall/prefs.db\n"
        "Progress and settings (\\fI~/.local/share/stairfall/\\fR when XDG_DATA_HOME is unset).\n"
        ".TP\n"
        ".I $XDG_DATA_HOME/stairfall/prefs.window\n"
        "The window's size and whether it was fullscreen, kept for the next start.\n"
        ".SH ENVIRONMENT\n"
        ".TP\n"
        ".B LANG\n"
        "The language of the game's texts when \\fB\\-\\-lang\\fR is not given.\n"
        ".TP\n"
        ".B SDL_VIDEODRIVER\n"
        "\\fBoffscreen\\fR draws without a display (for \\fB\\-\\-screenshot\\fR).\n";
    return page;
}

}  // namespace App
