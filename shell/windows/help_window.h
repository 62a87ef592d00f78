#pragma once

class HelpTextWindow;

// F1: opens the controls help over the current screen, unless that screen is itself a help
// page. The page is built at the first call and kept until exit.
void open_help();

// The fixed help pages, added to an empty help window: the controls help of F1, the welcome
// page of a new story game and "General Help", and the battle help.
void controls_help_page(HelpTextWindow& window);
void welcome_help_page(HelpTextWindow& window);
void battle_help_page(HelpTextWindow& window);
