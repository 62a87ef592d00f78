/*
 * Fills help windows with fixed text and opens the controls help over the current screen. The page
 * functions only append, chaining add_text on the window they are given, so each expects an empty
 * one. Throughout, a null text ends a page and an empty text makes an empty line. Two of the pages
 * share the walking keys and the quitting text through helpers that return the window, so that a
 * chain can go on after them.
 */
#include "shell/windows/help_window.h"

#include "shell/windows/help_text_window.h"

namespace {

// The keys of walking about, as the controls help and the welcome page both list them.
LongTextWindow& add_walking_keys(LongTextWindow& window)
{
    // Puts no page break before or after its lines. The caller decides whether the page goes on or
    // a null text ends it.
    return window.add_text(" Use the arrow keys to walk around.")
        .add_text("")
        .add_text("SPACE = Basic Action (talk/use/attack)")
        .add_text("ENTER = Special Action (use tool)")
        .add_text("  TAB = Select (tool/option)")
        .add_text("  ESC = Menu/Cancel");
}

// The way out of the game, the last page of both.
LongTextWindow& add_quitting(LongTextWindow& window)
{
    // Begins with the null text, so the callers end their last list of keys without a break of
    // their own.
    return window.add_text(nullptr)
        .add_text(" ALT-F4:  Quit immediately, without saving.")
        .add_text("")
        .add_text("To save and exit, find Orvo a place to sleep.");
}

} // namespace

void controls_help_page(HelpTextWindow& window)
{
    // The F1 line joins the six shared lines on the first page, which makes seven and stays within
    // the window's eight rows.
    add_walking_keys(window)
        .add_text("   F1 = Help")
        .add_text(nullptr)
        .add_text(" ALT-ENTER:  Toggle full screen.")
        .add_text("    ALT-+:  Increase window size.")
        .add_text("    ALT--:  Decrease window size.")
        .add_text("    ALT-0:  Default window size.")
        .add_text("  ALT-1-8:  Jump to various window sizes.")
        .add_text("    ALT-9:  Toggle scanlines.");
    add_quitting(window);
}

void welcome_help_page(HelpTextWindow& window)
{
    // The null text at the end gives the greeting a page of its own, before the walking keys.
    window.add_text(" Welcome to Quillmoor!")
        .add_text("")
        .add_text("  Press SPACE to continue.")
        .add_text(nullptr);
    // This page has no F1 line, so the break follows the shared lines directly. The key names are
    // also indented one blank further than in the controls help, so a change to one list has to be
    // made in the other by hand.
    add_walking_keys(window)
        .add_text(nullptr)
        .add_text(" ALT-ENTER:  Toggle full screen.")
        .add_text("     ALT-+:  Increase window size.")
        .add_text("     ALT--:  Decrease window size.")
        .add_text("     ALT-0:  Default window size.")
        .add_text("   ALT-1-8:  Jump to various window sizes.")
        .add_text("     ALT-9:  Toggle scanlines.");
    add_quitting(window);
}

void battle_help_page(HelpTextWindow& window)
{
    // Seven null texts divide this help into eight topics. A paragraph is passed as a single text,
    // however long. Where it is written as two literals, the language joins them with nothing
    // between, so the blank at the end of the first one is what keeps "which" and "appears" apart.
    window.add_text("      Basic Actions")
        .add_text("")
        .add_text("Type letters to prepare an attack.")
        .add_text("  TAB: request a suggested answer")
        .add_text("SPACE: attack")
        .add_text("ENTER: attack and request details")
        .add_text("  ESC: menu of other actions")
        .add_text(nullptr)
        .add_text("      Battle Basics")
        .add_text("")
        .add_text("Your goal is to defeat the slimes.")
        .add_text("")
        .add_text("To hit a target slime, you need to type in the correct response for the symbol which "
                  "appears above it.")
        .add_text(nullptr)
        .add_text("      Suggested Answers")
        .add_text("")
        .add_text("When you're sure you know the answer, you can press TAB to have the system suggest an "
                  "answer for you, without having to type it.")
        .add_text("")
        .add_text(" Some suggested answers will be wrong.  They'll be right more often if you reject the "
                  "wrong ones and type the right answer afterward.")
        .add_text(nullptr)
        .add_text("      Detailed Information")
        .add_text("")
        .add_text("Pressing ENTER instead of SPACE when attacking requests detailed information about the "
                  "kanji or word you're learning, such as a mnemonic device or definition.")
        .add_text(nullptr)
        .add_text("      Slime Types")
        .add_text("")
        .add_text("Blue and red slimes teach katakana and hiragana, respectively.")
        .add_text("")
        .add_text("To hit one, you must type in the pronunciation of its symbol.")
        .add_text(nullptr)
        .add_text(" Green slimes are kanji-teaching slimes.")
        .add_text("")
        .add_text("These are different, you need to type in the English meaning-based keyword.")
        .add_text(nullptr)
        .add_text(" Costumed slimes are testing slimes.")
        .add_text("")
        .add_text("They block your progress through the story until you learn enough.")
        .add_text(nullptr)
        .add_text(" Testing slimes won't correct you when you miss them!")
        .add_text("")
        .add_text("If you're not ready to fight them, run away and train some more!");
}

void open_help()
{
    // Static because the window stays in use as a screen after this function has returned.
    static HelpTextWindow controls_help;
    // Filling appends, so a second filling would double the text. A line count of 0 marks the
    // first call; later calls reuse the lines.
    if (controls_help.line_count() == 0)
        controls_help_page(controls_help);
    // With a help page current, nothing opens, which also keeps this single window from being
    // opened over itself.
    if (current_screen && !current_screen->is_help_window())
        controls_help.open_over(current_screen);
}
