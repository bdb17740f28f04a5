#pragma once
// The texts of the editor's share, export and undo, of the share screen and of the import
// question, in the three languages.

#include <cstddef>
#include <string>
#include <string_view>

#include "data/Language.h"
#include "data/SharedLists.h"

struct ShareTexts {
  std::string_view shareBtnLabel;
  std::string_view exportBtnLabel;
  std::string_view undoBtnLabel;  // in place of the delete hint, for a while after a delete
  std::string_view closeBtnLabel;
  std::string_view okBtnLabel;
  std::string_view scanLabel;      // above the QR code
  std::string_view tooBigLabel;    // in place of a QR code the lists do not fit
  std::string_view nothingLabel;   // sharing or exporting empty lists
  std::string_view exportedLabel;  // followed by where the file went
  std::string_view notExportedLabel;
  std::string_view nothingNewLabel;  // an import whose every sentence is already there
  std::string_view damagedLabel, truncatedLabel, foreignLabel, oversizedLabel;
  std::string_view exportFileName;
  std::string_view sendLinkBtnLabel;  // the share screen: to the share sheet or the clipboard
  std::string_view linkCopiedLabel, linkNotSentLabel;
  std::string_view importBtnLabel;   // the editor, where the device has a file picker
  std::string_view makingCodeLabel;  // while the device packs the link or loads its QR encoder
  std::string_view noCodeLabel;      // in place of a QR code the device could not make
};

const ShareTexts& ShareTextsFor(Language language);

// "12 dares and 8 truths", "1 dare", "3 truths" (nothing when both are 0), by the language's
// plural rules.
std::string SentenceCounts(Language language, size_t dares, size_t truths);
// "Add 12 dares and 8 truths to your lists?"
std::string ImportQuestion(Language language, size_t dares, size_t truths);
// "This link carries 12 dares and 8 truths."
std::string ShareCountLabel(Language language, size_t dares, size_t truths);
// What the import says about a link or file it refuses.
std::string_view ProblemLabel(Language language, ShareProblem problem);
