/*
 * Holds the table that describes each game type: its save identifier, title, menu group, a number,
 * the set-up function and the description paragraphs. The number is 0 in the storyless rows, 1 in
 * the ordinary story rows and 2 to 5 in the four hard-mode rows. Set-up functions that need more
 * than the save number are wrapped in lambdas that fix the rest, which is how several rows share
 * one recipe. Saved games are matched by the exact identifier, so changing one cuts off its saves.
 * Within a description a comma ends a paragraph; literals without one between them join, so their
 * trailing spaces matter.
 */
#include "gametypes/game_types.h"

#include "gametypes/game_type_set_ups.h"

// The texts are shown as they stand, typos and all.
const GameTypeRow game_type_rows[game_type_count] = {
    { "QMR R000 Easy sidekana", "Easy (kanji first)", MenuGroup::unlisted, 1, set_up_easy_sidekana,
        {
            "Recommended for casual students who are just learning Japanese for fun.",
            "This game type focuses on kanji recognition through English keywords (which is probably the "
            "most fun).  Katakana, hiragana, and kanji vocabulary are optional parts of the game.",
        } },
    { "QMR R000 Easy kana first", "Easy (kana before kanji)", MenuGroup::unlisted, 1, set_up_easy_kana_first,
        {
            "A good choice for players interested in rapidly developing practical Japanese skills.",
            "This game type teaches katakana first, then hiragana, and then starts teaching kanji "
            "recognition with English keywords.  Furigana-marked kanji vocabulary (through keyword meanings) "
            "are an optional part of the game.",
            "English keywords for the Regular Reading Words (mostly kanji compounds with ON readings) are "
            "taught in the caves (after the testing slimes are defeated).",
            "English keywords for the Special Word Readings (mostly single-kanji words read with KUN "
            "readings, often with okurigana) are taught on the ocean.",
        } },
    { "QMR R000 Easy no kana", "Easy (no kana intro)", MenuGroup::unlisted, 1, set_up_easy_no_kana,
        {
            "Recommended for anyone who is already confident of their knowledge of the katakana and "
            "hiragana, and for replays.",
            "This is the same as other Easy modes, but without any introduction of the katakana or hiragana.",
            "It is intended to become the default game type at Easy difficulty level once the planned "
            "separate kana introduction game is made.",
        } },
    { "QMR R000 Characters and Readings", "Standard (with kana)", MenuGroup::standard, 1,
        set_up_characters_and_readings,
        {
            "Choose this if you need to learn katakana and hiragana!",
            "This game type teaches katakana first, then hiragana, and then starts teaching kanji "
            "recognition with English keywords.",
        } },
    { "QMR R000 Kanji and Readings", "Standard (no kana)", MenuGroup::standard, 1,
        [](int32_t save_number) { return set_up_kanji_and_readings(save_number, false); },
        {
            "Choose this if you've already mastered katakana and hiragana!",
            "This game type starts with teaching kanji recognition with English keywords.",
        } },
    { "QMR R000 Hard Kanji Recognition", "Hard Mode - Kanji Recognition", MenuGroup::hard_mode, 2,
        [](int32_t save_number) { return set_up_kanji_and_readings(save_number, true); },
        {
            "Learn to recognize nearly 2,000 kanji while playing through Orvo's Adventure.",
            "This will help accelerate your Japanese studies by making kanji familiar and distinguishable, "
            "giving you ideas for what words written with these kanji might mean, and building a home in the "
            "mind for each kanji, which you can expand on with readings and vocabulary.",
            "Recommended for an additional challenge after playing through the Standard game, or as an "
            "alternative to the Standard game.",
        } },
    { "QMR R000 Hard Kanji Readings", "Hard Mode - Best-Guess Kanji Readings", MenuGroup::hard_mode, 3,
        [](int32_t save_number) { return set_up_best_guess_readings(save_number, true); },
        {
            "Learn one reading each for nearly 2,000 kanji while playing through Orvo's Adventure.",
            "The best-guess reading is a good first guess for the proper reading of the kanji in any "
            "unfamiliar kanji word, or can be used for text entry to look up words in online dictionaries.",
            "Most of these are \"on\" readings, derived from the original Chinese pronunciation, but a few "
            "are \"kun\" readings, derived from native Japanese words, in cases where the \"on\" reading is "
            "lacking or rarely used.",
            "Essential knowledge for any serious student of Japanese!",
            "Recommended for an additional challenge after playing through the Standard game.",
        } },
    { "QMR R000 Hard Special Word Readings", "Hard Mode - Special Word Readings", MenuGroup::hard_mode, 4,
        [](int32_t save_number) { return set_up_special_readings(save_number, true); },
        {
            "Learn readings for about 1,350 simple kanji words while playing through Orvo's Adventure.",
            "These single-kanji words are some of the most common exceptions to the best-guess readings, "
            "based on native Japanese words (\"kun\" readings) rather than Japanified pronunciation of "
            "ancient Chinese words (\"on\" readings).",
            "Build vocabulary and learn to make good guesses at the proper reading of single-kanji words.",
            "Recommended for an additional challenge after playing through the Standard game.",
        } },
    { "QMR R000 Hard Regular Reading Words", "Hard Mode - Regular Reading Words", MenuGroup::hard_mode, 5,
        [](int32_t save_number) { return set_up_regular_readings(save_number, true); },
        {
            "Learn readings for about 1,600 kanji compound words while playing through Orvo's Adventure.",
            "These are real examples of multiple-kanji words, some consistent with the best-guess reading, "
            "and some exceptions.",
            "They are mostly based on the original Chinese prounciations of the words, also called \"on\" "
            "readings.",
            "Build vocabulary and improve your knowledge of kanji readings!",
            "Recommended for an additional challenge after playing through the Standard game.",
        } },
    { "QMR R000 Kanji Recognition", "Normal (kanji first)", MenuGroup::unlisted, 1,
        [](int32_t save_number) { return set_up_kanji_recognition(save_number, false); },
        {
            "Recommended for casual students who are just learning Japanese for fun.",
            "This game type focuses on kanji recognition through English keywords (which is probably the "
            "most fun).  Katakana, hiragana, and kanji readings (through vocabulary) are optional parts of "
            "the game.",
            "First katakana and then Regular Reading Words are taught in the caves (after the testing slimes "
            "are defeated).",
            "First hiragana and then Special Word Readings are taught on the ocean.",
        } },
    { "QMR R000 Katakana Hiragana Kanji", "Normal (kana before kanji)", MenuGroup::unlisted, 1,
        set_up_katakana_hiragana_kanji,
        {
            "A good choice for players interested in rapidly developing practical Japanese skills.",
            "This game type teaches katakana first, then hiragana, and then starts teaching kanji "
            "recognition with English keywords.  Kanji readings (through vocabulary) are an optional part of "
            "the game.",
            "Regular Reading Words are taught in the caves (after the testing slimes are defeated).  These "
            "are mostly examples of ON readings, and are good guesses to try when you encounter an "
            "unfamiliar kanji compound.",
            "Special Word Readings are taught on the ocean.  These are mostly examples of KUN readings, "
            "frequently with OKURIGANA, and these readings tend to be restricted to a few specific words, "
            "although there are exceptions.",
        } },
    { "QMR R000 Normal no kana", "Normal (no kana intro)", MenuGroup::unlisted, 1, set_up_normal_no_kana,
        {
            "Recommended for anyone who is already confident of their knowledge of the katakana and "
            "hiragana, and for Normal mode replays.",
            "This is the same as other Normal modes, but without any introduction of the katakana or "
            "hiragana.",
            "It is intended to become the default game type at Normal difficulty level once the planned "
            "separate kana introduction game is made.",
        } },
    { "QMR R000 Best-Guess Readings", "Hard (kanji best-guess readings)", MenuGroup::unlisted, 1,
        [](int32_t save_number) { return set_up_best_guess_readings(save_number, false); },
        {
            "Recommended for a second playthrough, after beating a Normal difficulty level, to develop kanji "
            "reading skills without reference to the English language.",
            "The main training in this game is the Best Guess Reading (pronunciation most commonly "
            "enountered in words of more than one kanji) of each kanji, with optional Regular Reading Words "
            "and Special Word Readings.",
            "you can be trained in Regular Reading Words and Special Word Readings, but unlike Normal, there "
            "are no English language hints for any readings.",
            "Katakana and hiragana are not trained in this game type, but ability to read both and enter "
            "katakana is required to advance through the game.",
        } },
    { "Dunmarrow Wild kataroma", "Storyless: Katakana", MenuGroup::supplementary, 0, set_up_kataroma,
        {
            "This teaches katakana recognition and reading.  Katakana is phonetic writing which is commonly "
            "used for loan-words and foreign names, but also sometimes just for emphasis (like italics), to "
            "spell out words for which the kanji is not commonly known, and for some native Japanese names.",
            "Many words in katakana are actually slightly mangled English, that you can read and understand "
            "as soon as you learn katakana.",
            "This is an Dunmarrow Wild storyless trainer for simple self-directed drilling.  It may be of "
            "some use to the disciplined student of Japanese.",
            "The materials taught in this game type either are or will be taught in a more organized, "
            "effective, and fun way in another mode.",
        } },
    { "Dunmarrow Wild kataprmr", "Storyless: Katakana Word Primer", MenuGroup::supplementary, 0,
        set_up_kataprmr,
        {
            "This is a brief introduction to English loanwords ",
            "By learning the patterns of how English words are mangled when adopted into Japanese, you can "
            "get a huge bonus of very easy, quite common vocabulary.",
            "Beware: the Japanese seem fond of coining their own idiosyncratic English phrases, which are "
            "often baffling to the native English speaker.",
        } },
    { "Dunmarrow Wild hiraroma", "Storyless: Hiragana", MenuGroup::supplementary, 0, set_up_hiraroma,
        {
            "This is an Dunmarrow Wild storyless trainer for hiragana.",
            "Hiragana is phonetic writing which is commonly used for grammar words, endings of words "
            "(okurigana), and for many old Japanese words with no kanji spelling or where the kanji spelling "
            "is just not commonly used.",
            "Many small children's books are written entirely in hiragana, books written for older children "
            "commonly have furigana (small hiragana pronunciation notes) for every kanji, and even material "
            "written for educated adults often has furigana for difficult or uncommon kanji words.",
            "There is plenty of support for people with poor kanji knowledge, but hiragana (and katakana) is "
            "indispensible for even the most basic Japanese.",
        } },
    { "Dunmarrow Wild hiraprmr", "Storyless: Hiragana Word Primer", MenuGroup::supplementary, 0,
        set_up_hiraprmr,
        {
            "This is a brief introduction to Japanese vocabulary through words written in hiragana.",
            "There is a mix of RPG-related words and very common words of general application.",
        } },
    { "Dunmarrow Wild wapuro", "Storyless: Romaji-Kana Entry", MenuGroup::supplementary, 0, set_up_wapuro,
        {
            "This is an Dunmarrow Wild storyless trainer for romaji (Roman/English alphabet) based kana "
            "typing.",
            "This is a basic skill for Japanese text entry.  Although it isn't really necessary to train "
            "this skill separately from kana recognition and reading, you may pick up a few tips for typing "
            "more efficiently.",
        } },
    { "Dunmarrow Wild kanatype", "Storyless: Kana Touchtyping", MenuGroup::supplementary, 0, set_up_kanatype,
        {
            "This is an Dunmarrow Wild storyless trainer for kana touchtyping (i.e. one keystroke inputs one "
            "hiragana).",
            "It's not a necessary skill at all (even most native Japanese computer users use the romaji text "
            "input method), but since it reduces your number of keystrokes almost by half, it can allow you "
            "to type faster and reduce wear and tear on your fingers.",
        } },
    { "Dunmarrow Wild gramprmr", "Storyless: Text Entry Grammar", MenuGroup::supplementary, 0,
        set_up_gramprmr,
        {
            "This is a brief introduction to Japanese grammar through the simplest possible concrete "
            "examples, drilled using kana text entry.",
        } },
    { "Dunmarrow Wild kanjikey", "Storyless: Kanji Recognition", MenuGroup::miscellaneous, 0,
        [](int32_t save_number) {
            // Builds the same decks as the "QMR R000 Kanji Recognition" row. The pacing has to be
            // named here, because leaving it out would silently select the default, Pacing::story,
            // and this storyless trainer would be paced like the story game.
            return set_up_kanji_recognition(save_number, false, Pacing::whole_material);
        },
        {
            "This is an Dunmarrow Wild storyless trainer for kanji recognition through English keywords.",
            "It's pretty redundant with the standard game, but sometimes you might like to skip the story "
            "and just grind away.",
            "The main purpose of this training with English keywords is to build a home for each kanji in "
            "your mind, where you can accumulate associated practical kanji knowledge such as readings and "
            "vocabulary, to make each kanji familiar rather than mysterious, and train you in the essential "
            "skill of distinguishing between similar-looking kanji by paying attention to the small details.",
            "The keywords are chosen to be helpful hints at possible kanji meanings, but no one English word "
            "can be adequate to cover all possible interpretations of a kanji.  After learning this way, "
            "it's important to continue your development of kanji knowledge by, for instance, reading "
            "furigana-marked manga with a good dictionary, or doing the readings training.",
        } },
    { "Dunmarrow Wild compmean", "Regular Reading Words (Keywords)", MenuGroup::miscellaneous, 0,
        set_up_compmean,
        {
            "This is an Dunmarrow Wild storyless trainer which lets you train on English keywords "
            "(approximate meanings, although they often fail to capture the full variety and subtlety of "
            "correct usage in Japanese) for the Regular Reading Words.",
            "The same basic ideas apply to this as to the Special Reading Vocabulary (Keywords), although "
            "there are more words in this set which are very hard to translate to a single English word, and "
            "consequently have hyphenated phrases for keywords (or are simply untranslatable and default to "
            "the anglicized Japanese word).",
            "This is the same as what you encounter in Easy mode in battles in beaten cave levels.",
            "Since this is a new mode, the database of keyword synonyms and alternative keywords is still "
            "meager, and the player is often required to enter a single chosen keyword, while other "
            "reasonable answers are rejected.  Improving this is a high priority for development, but in the "
            "meantime: sorry for the annoyance this will cause.",
        } },
    { "Dunmarrow Wild specmean", "Special Reading Vocabulary (Keywords)", MenuGroup::miscellaneous, 0,
        set_up_specmean,
        {
            "This is an Dunmarrow Wild storyless trainer which lets you train on English keywords "
            "(approximate meanings, although they often fail to capture the full variety and subtlety of "
            "correct usage in Japanese) for the Special Reading Vocabulary.",
            "While the keywords aren't a perfect way to learn the meanings, they do make it a lot easier to "
            "retain the more subtle and precise meanings you can learn from reading practice and "
            "dictionaries, as well as give you something solid to associate with the readings you learn in "
            "the Special Reading Vocabulary training.",
            "This is the same as what you'll learn in Easy mode in battles at sea.",
            "Since this is a new mode, the database of keyword synonyms and alternative keywords is still "
            "meager, and the player is often required to enter a single chosen keyword, while other "
            "reasonable answers are rejected.  Improving this is a high priority for development, but in the "
            "meantime: sorry for the annoyance this will cause.",
        } },
    { "Dunmarrow Wild compread", "Storyless: Regular Reading Words", MenuGroup::miscellaneous, 0,
        set_up_compread,
        {
            "This is an Dunmarrow Wild storyless trainer which teaches common kanji readings through example "
            "words.",
            "These are mostly ON readings: pronunciations derived from the original Chinese characters "
            "(though rather mangled to suit the very different sounds of Japanese).",
            "The kanji readings you learn in this mode are good guesses for when, after having learned the "
            "Special Readings Vocabulary, you encounter a kanji word that you still don't know.  They "
            "include the Best Guess Readings as well as less common readings.",
            "This is the same as what you encounter in Normal mode in battles in beaten cave levels.",
        } },
    { "Dunmarrow Wild specread", "Storyless: Special Readings Vocabulary", MenuGroup::miscellaneous, 0,
        set_up_specread,
        {
            "This is an Dunmarrow Wild storyless trainer which teaches words with kanji readings specific to "
            "the word, or which are used in only a few words.",
            "Generally, this means KUN readings: words which existed in Japanese before kanji were "
            "introduced, which had kanji assigned to them after their pronunciation and usage were "
            "established.",
            "Most of this is pretty common vocabulary, and highly useful to know.  With the hints, you might "
            "pick up a good idea of the meanings as well as the readings, but as long as you remember the "
            "readings you'll be able to look them up easily.",
            "This is the same as what you'll learn in Normal mode in battles at sea.",
        } },
    { "Dunmarrow Wild readings", "Storyless: Best-Guess Kanji Readings", MenuGroup::miscellaneous, 0,
        [](int32_t save_number) {
            // Third user of the best-guess table, after the hard-mode row, which passes true, and
            // the unlisted story row, which passes false. This one takes the false side as well
            // and differs from the unlisted row in its pacing alone, so a change to that table
            // reaches all three game types.
            return set_up_best_guess_readings(save_number, false, Pacing::whole_material);
        },
        {
            "This is an Dunmarrow Wild storyless trainer which teaches one reading for each kanji.  It's "
            "pretty redundant with Hard Mode.",
            "Most kanji have at least two readings, an ON (Chinese) and a KUN (native Japanese).  The Best "
            "Guess Reading is generally the most common ON reading, which makes it the best guess when you "
            "encounter the kanji in an unfamiliar word.",
            "Learning the Best Guess Readings of the kanji will make it much easier to look up unfamiliar "
            "kanji words when you're reading text without furigana (which is most of the internet and "
            "written materials meant for adult consumption).",
        } },
    { "Dunmarrow Wild nhcomprd", "Storyless: Unhinted Regular Readings", MenuGroup::miscellaneous, 0,
        [](int32_t save_number) { return set_up_regular_readings(save_number, false); },
        {
            "This is the same as Regular Reading Words, but without the English language hints, just as "
            "you'd find in Hard Mode.",
        } },
    { "Dunmarrow Wild nhspecrd", "Storyless: Unhinted Special Readings", MenuGroup::miscellaneous, 0,
        [](int32_t save_number) { return set_up_special_readings(save_number, false); },
        {
            "This is the same as Special Reading Vocabulary, but without the English language hints, just as "
            "you'd find in Hard Mode.",
        } },
    { "Dunmarrow Wild simphira", "Storyless: Starter Vocabulary", MenuGroup::miscellaneous, 0,
        set_up_simphira,
        {
            "This is an Dunmarrow Wild storyless trainer which teaches simple vocabulary in hiragana.",
            "The selection of words is a bit random, but I think there's good blend of useful, vivid, and "
            "interesting words.",
        } },
    { "Dunmarrow Wild gramform", "Storyless: Grammar Patterns", MenuGroup::miscellaneous, 0, set_up_gramform,
        {
            "This is an Dunmarrow Wild storyless trainer which teaches basic patterns of Japanese grammar.",
            "It's not presented in the most organized way, but there's a lot of important material in here.",
        } },
    { "Dunmarrow Wild verbform", "Storyless: Verb Forms", MenuGroup::miscellaneous, 0, set_up_verbform,
        {
            "This is an Dunmarrow Wild storyless trainer which teaches Japanese verb conjugations.",
            "It's not presented in the most organized way, but there's a lot of important material in here.",
        } },
    { "Dunmarrow Wild pureread", "Storyless: Unhinted Word Readings", MenuGroup::miscellaneous, 0,
        set_up_pureread,
        {
            "This is an Dunmarrow Wild storyless trainer which teaches readings of common kanji words, with "
            "no English hints.",
            "If you're looking for a tough but productive challenge, give it a try after learning the Best "
            "Guess Readings, the Special Word Vocabulary, and the Regular Reading Words.",
            "To get the most out of it, write down any words you don't know the meanings of, and look them "
            "up in a dictionary after your training session is done.",
        } },
    { "QMR R000 Language Basics", "Original Easy Mode", MenuGroup::miscellaneous, 1, set_up_language_basics,
        {
            "This was meant to be the Easy mode to the Normal and Hard, but it didn't turn out very well and "
            "has been set aside.  Parts of it are broken and since it's not being maintained, it will "
            "probably get worse.",
            "There will be another Easy mode (focused on kanji training), and the contents of this mode will "
            "be available in another game type, but better organized and not awkwardly shoehorned into the "
            "structure of Orvo's Adventure.",
            "This mode does nothing to teach the kanji and is mostly basic vocabulary in hiragana.",
        } },
};
