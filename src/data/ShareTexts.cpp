/*
 * Keeps the wording for sharing, exporting and importing in three constant tables, one per
 * language, and builds the sentences that contain counts. ShareTextsFor selects a table, and
 * ProblemLabel goes through it to turn a refusal into its message. SentenceCounts makes the
 * counted phrase that ImportQuestion and ShareCountLabel each wrap in a full sentence. Nothing
 * here changes after compilation, so calls can come in any order.
 */
#include "data/ShareTexts.h"

namespace {

// French typography: a narrow no-break space before ? ! ;, a no-break space before :.
#define NNBSP "\u202F"
// Both are macros because adjacent string literals are joined at compile time; a string_view
// constant could not be spliced into a literal this way.
#define NBSP "\u00A0"

// Designated initializers must follow the field order of ShareTexts, and a field left out becomes
// an empty view without an error, so a new field needs a line in all three tables. The noCodeLabel
// quotes the wording of sendLinkBtnLabel: change the two together, in each language.
constexpr ShareTexts SHARE_IT = {
    .shareBtnLabel = "Condividi",
    .exportBtnLabel = "Esporta",
    .undoBtnLabel = "Annulla",
    .closeBtnLabel = "Chiudi",
    .okBtnLabel = "OK",
    .scanLabel = "Inquadra il codice con un altro telefono per portarci le tue liste.",
    .tooBigLabel =
        "Le liste sono troppo lunghe per un codice QR che i telefoni leggano bene. Il link e il file "
        "esportato le portano comunque tutte.",
    .nothingLabel = "Non c'è ancora niente da condividere: aggiungi prima un obbligo o una verità.",
    .exportedLabel = "Salvato in: ",
    .notExportedLabel = "Impossibile salvare il file. Riprova.",
    .nothingNewLabel = "Hai già tutte queste frasi: non c'è niente da aggiungere.",
    .damagedLabel = "Questo link o file è danneggiato. Non è stato aggiunto niente.",
    .truncatedLabel = "Questo link o file è incompleto: ne manca un pezzo. Non è stato aggiunto niente.",
    .foreignLabel = "Questa non è una lista di Vortello. Non è stato aggiunto niente.",
    .oversizedLabel = "Queste liste sono troppo grandi per essere importate. Non è stato aggiunto niente.",
    .exportFileName = "Vortello - obblighi e verità.txt",
    .sendLinkBtnLabel = "Invia il link",
    .linkCopiedLabel = "Link copiato: incollalo in un messaggio.",
    .linkNotSentLabel = "Impossibile inviare il link da qui: fai inquadrare il codice.",
    .importBtnLabel = "Importa",
    .makingCodeLabel = "Preparo il codice…",
    .noCodeLabel = "Niente codice QR stavolta: «Invia il link» porta comunque tutte le tue liste.",
};

// The space that ends exportedLabel is an ordinary one, since the location is appended right after
// it. The no-break spaces also go inside the « » quotes, so a line break cannot part a quote mark
// from its words.
constexpr ShareTexts SHARE_FR = {
    .shareBtnLabel = "Partager",
    .exportBtnLabel = "Exporter",
    .undoBtnLabel = "Annuler",
    .closeBtnLabel = "Fermer",
    .okBtnLabel = "OK",
    .scanLabel = "Scannez ce code avec un autre téléphone pour y emporter vos listes.",
    .tooBigLabel =
        "Vos listes sont trop longues pour un code QR que les téléphones lisent bien. Le lien et le "
        "fichier exporté les emportent quand même en entier.",
    .nothingLabel = "Rien à partager pour l'instant" NBSP ": ajoutez d'abord une action ou une vérité.",
    .exportedLabel = "Enregistré dans" NBSP ": ",
    .notExportedLabel = "Impossible d'enregistrer le fichier. Réessayez.",
    .nothingNewLabel = "Vous avez déjà toutes ces phrases" NBSP ": rien à ajouter.",
    .damagedLabel = "Ce lien ou ce fichier est abîmé. Rien n'a été ajouté.",
    .truncatedLabel = "Ce lien ou ce fichier est incomplet" NBSP ": il en manque un morceau. Rien n'a été ajouté.",
    .foreignLabel = "Ce n'est pas une liste Vortello. Rien n'a été ajouté.",
    .oversizedLabel = "Ces listes sont trop volumineuses pour être importées. Rien n'a été ajouté.",
    .exportFileName = "Vortello - actions et vérités.txt",
    .sendLinkBtnLabel = "Envoyer le lien",
    .linkCopiedLabel = "Lien copié" NBSP ": collez-le dans un message.",
    .linkNotSentLabel = "Impossible d'envoyer le lien d'ici" NBSP ": faites scanner le code.",
    .importBtnLabel = "Importer",
    .makingCodeLabel = "Préparation du code…",
    .noCodeLabel =
        "Pas de code QR cette fois-ci" NBSP ": «" NBSP "Envoyer le lien" NBSP "» emporte quand même toutes vos listes.",
};

constexpr ShareTexts SHARE_EN = {
    .shareBtnLabel = "Share",
    .exportBtnLabel = "Export",
    .undoBtnLabel = "Undo",
    .closeBtnLabel = "Close",
    .okBtnLabel = "OK",
    .scanLabel = "Scan this code with another phone to take your lists there.",
    .tooBigLabel =
        "Your lists are too long for a QR code that phones read well. The link and the exported file "
        "still carry all of them.",
    .nothingLabel = "Nothing to share yet: add a dare or a truth first.",
    .exportedLabel = "Saved to: ",
    .notExportedLabel = "The file could not be saved. Try again.",
    .nothingNewLabel = "You already have all of these sentences: there is nothing to add.",
    .damagedLabel = "This link or file is damaged. Nothing was added.",
    .truncatedLabel = "This link or file is incomplete: part of it is missing. Nothing was added.",
    .foreignLabel = "This is not a Vortello list. Nothing was added.",
    .oversizedLabel = "These lists are too big to import. Nothing was added.",
    .exportFileName = "Vortello - dares and truths.txt",
    .sendLinkBtnLabel = "Send link",
    .linkCopiedLabel = "Link copied: paste it into a message.",
    .linkNotSentLabel = "The link cannot be sent from here: have the code scanned instead.",
    .importBtnLabel = "Import",
    .makingCodeLabel = "Making the code…",
    .noCodeLabel = "No QR code this time: Send link still carries all of your lists.",
};

// The number and its noun, singular for one (and, in French, for zero too).
std::string Counted(Language language, size_t n, std::string_view one, std::string_view many) {
  // With n = 0, French gives "0 action" where English gives "0 dares".
  bool singular = n == 1 || (language == Language::French && n == 0);
  // The chosen view is copied into a string because operator+ does not join a std::string and a
  // string_view.
  return std::to_string(n) + " " + std::string(singular ? one : many);
}

}  // namespace

// The reference is to a constant that lasts for the whole run, so callers may keep it and the
// views in it.
const ShareTexts& ShareTextsFor(Language language) {
  switch (language) {
    case Language::Italian: return SHARE_IT;
    case Language::French: return SHARE_FR;
    // English leaves the switch for the final return, which also answers a value outside the
    // enumeration. Without a default label, compilers can warn when a new language is not handled.
    case Language::English: break;
  }
  return SHARE_EN;
}

std::string SentenceCounts(Language language, size_t dares, size_t truths) {
  std::string d, t, conjunction;
  switch (language) {
    case Language::Italian:
      d = Counted(language, dares, "obbligo", "obblighi");
      // The Italian noun is the same in singular and plural, so both forms are equal.
      t = Counted(language, truths, "verità", "verità");
      // The conjunction brings its own spaces, as the two phrases are joined without any.
      conjunction = " e ";
      break;
    case Language::French:
      d = Counted(language, dares, "action", "actions");
      t = Counted(language, truths, "vérité", "vérités");
      conjunction = " et ";
      break;
    case Language::English:
      d = Counted(language, dares, "dare", "dares");
      t = Counted(language, truths, "truth", "truths");
      conjunction = " and ";
      break;
  }
  // Both phrases are ready by now, and a zero count drops its own: 0 and 3 give "3 truths", 0 and
  // 0 give the empty text.
  if (dares == 0) return truths == 0 ? "" : t;
  // 12 and 0 give "12 dares"; 12 and 8 give "12 dares and 8 truths".
  return truths == 0 ? d : d + conjunction + t;
}

// At least one count must be above zero: with two zeros the phrase is empty and the question names
// nothing to add.
std::string ImportQuestion(Language language, size_t dares, size_t truths) {
  std::string counts = SentenceCounts(language, dares, truths);
  switch (language) {
    case Language::Italian: return "Aggiungere " + counts + " alle tue liste?";
    case Language::French: return "Ajouter " + counts + " à vos listes" NNBSP "?";
    case Language::English: break;
  }
  return "Add " + counts + " to your lists?";
}

// The link is the subject in each language, so the verb stays the same for one sentence or many.
// As in ImportQuestion, two zeros would leave a gap in the sentence.
std::string ShareCountLabel(Language language, size_t dares, size_t truths) {
  std::string counts = SentenceCounts(language, dares, truths);
  switch (language) {
    case Language::Italian: return "Questo link porta " + counts + ".";
    case Language::French: return "Ce lien emporte " + counts + ".";
    case Language::English: break;
  }
  return "This link carries " + counts + ".";
}

// The view returned points into the constant tables, so it stays valid and nobody has to free it.
std::string_view ProblemLabel(Language language, ShareProblem problem) {
  const ShareTexts& t = ShareTextsFor(language);
  switch (problem) {
    case ShareProblem::Truncated: return t.truncatedLabel;
    case ShareProblem::Foreign: return t.foreignLabel;
    case ShareProblem::Oversized: return t.oversizedLabel;
    case ShareProblem::Damaged:
    // None has no message of its own and falls through to the damaged text, so callers must check
    // for success before asking for a label.
    case ShareProblem::None: break;
  }
  return t.damagedLabel;
}
