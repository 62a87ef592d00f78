#pragma once

class BalloonRenderer;
class CaptionBanner;
class CentredPictureRef;
class Picture;
class ReadingBalloonRenderer;

// The pieces of the skin that questions are drawn with, by their role. Each is null while
// no skin is built (headless tests draw nothing).
//
//   horizontal strips 1, 2, 3   caption banners 12, 31, 10 (hiragana, kanji readings, katakana)
//   reading balloons 1, 2       reading balloons 19, 24
//   word balloons 1, 4, 5       balloons 20, 25, 26
//   word balloons 2, 3          strips 34, 27
//   verb balloon, verb piece    balloon 23, sheet 16
//   kanji panel                 picture 17 (96x96)
//   kana-key panel              picture 14 (drawn 160 wide, 100 high)
//   romaji pointer              picture 18
//   grammar picture, verb-form arrow, grammar marker   sheets 29, 11, 15

// Strips 1 to 3; null for any other number.
const CaptionBanner* horizontal_strip(int number);
// Reading balloons 1 and 2.
const ReadingBalloonRenderer* reading_balloon(int number);
// Word balloons 1 to 5.
const BalloonRenderer* word_balloon(int number);
// The balloon whose metrics measure word balloon number: word balloon 5 for 1, 4 and 5,
// word balloon 3 for 2 and 3.
const BalloonRenderer* word_balloon_metrics(int number);
const BalloonRenderer* verb_balloon();
const Picture* verb_piece();
const Picture* kanji_panel();
const Picture* kana_key_panel();
const CentredPictureRef* romaji_pointer();
const Picture* grammar_picture();
const Picture* verb_form_arrow();
const Picture* grammar_marker();

// The kana-key panel's size as questions lay it out.
constexpr int kana_key_panel_width = 160;
constexpr int kana_key_panel_height = 100;
constexpr int kanji_panel_size = 96;
