/*
 * Keeps the labels of the context choice in three languages as compile-time constants and hands
 * out the set for one language. A caller gets a reference to a constant, so nothing is copied and
 * it stays valid for the whole run.
 */
#include "data/InterfaceTexts.h"

// French puts a no-break space (U+00A0) before ? ! : ; so that the mark never starts a line.
namespace {

// Designated initialisers must follow the order in which the struct declares its fields; the three
// sets therefore change together when a field is moved.
constexpr ContextChoiceTexts CONTEXT_IT = {
    .friendsDescriptionLabel = "Il classico, per una serata tra amici",
    .customDescriptionLabel = "Solo gli obblighi e le verità scritti da voi",
    .icebreakersBtnLabel = "Rompighiaccio",
    .icebreakersDescriptionLabel = "Leggero: colleghi, compagni di classe, famiglia",
    .couplesBtnLabel = "Coppia",
    .couplesDescriptionLabel = "Romantico e giocoso, per stare in due",
    .spicyBtnLabel = "Piccante",
    .spicyDescriptionLabel = "Audace e provocante, solo per adulti",
    .adultsQuestionLabel = "Solo per adulti: avete tutti almeno 18 anni?",
    .adultsYesBtnLabel = "Sì",
    .adultsNoBtnLabel = "No",
    .addOursBtnLabel = "Aggiungi le nostre",
};

constexpr ContextChoiceTexts CONTEXT_FR = {
    .friendsDescriptionLabel = "Le classique, pour une soirée entre amis",
    .customDescriptionLabel = "Rien que vos propres actions et vérités",
    .icebreakersBtnLabel = "Brise-glace",
    .icebreakersDescriptionLabel = "Tout en douceur\u00a0: collègues, camarades, famille",
    .couplesBtnLabel = "En couple",
    .couplesDescriptionLabel = "Romantique et complice, pour deux",
    .spicyBtnLabel = "Épicé",
    .spicyDescriptionLabel = "Osé et taquin, réservé aux adultes",
    .adultsQuestionLabel = "Réservé aux adultes\u00a0: avez-vous tous 18\u00a0ans ou plus\u00a0?",
    .adultsYesBtnLabel = "Oui",
    .adultsNoBtnLabel = "Non",
    .addOursBtnLabel = "Ajouter les nôtres",
};

// Also the set given for any value the switch below does not name.
constexpr ContextChoiceTexts CONTEXT_EN = {
    .friendsDescriptionLabel = "The classic, for a night with friends",
    .customDescriptionLabel = "Only the dares and truths you wrote",
    .icebreakersBtnLabel = "Icebreakers",
    .icebreakersDescriptionLabel = "Mild: colleagues, classmates, family",
    .couplesBtnLabel = "Couples",
    .couplesDescriptionLabel = "Romantic and playful, for the two of you",
    .spicyBtnLabel = "Spicy",
    .spicyDescriptionLabel = "Flirty and bold, for adults only",
    .adultsQuestionLabel = "Adults only: are you all 18 or older?",
    .adultsYesBtnLabel = "Yes",
    .adultsNoBtnLabel = "No",
    .addOursBtnLabel = "Add our sentences",
};

}  // namespace

const ContextChoiceTexts& ContextChoiceTextsFor(Language language) {
  switch (language) {
    case Language::Italian: return CONTEXT_IT;
    case Language::French: return CONTEXT_FR;
    // English leaves the switch for the final return, so every path returns a set; without a
    // default label, a compiler that checks switches can point out a new language.
    case Language::English: break;
  }
  return CONTEXT_EN;
}
