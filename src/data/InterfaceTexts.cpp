/*
 * Supplies the wording of the game screen, the house video and the main menu in Italian, French
 * and English. The texts are compile-time tables in the unnamed namespace, one per language for
 * each of the three, and each lookup function turns a Language into a reference to one of them.
 * Nothing changes at run time, so the calls need no order and a returned reference stays valid for
 * the whole run. The lookups do not ask for the system language themselves: the caller passes it,
 * and must call again to follow a change. The credits' link texts are one array for all languages.
 */
#include "data/InterfaceTexts.h"

#include "data/BuildSettings.h"

namespace {

// The initializers must stand in the order in which GameScreenTexts declares its fields, or this
// does not compile. A field left out does compile and becomes an empty string_view, so a new field
// has to be added by hand to all three tables, or its label is blank in one language.
constexpr GameScreenTexts GAME_IT = {
    .welcomeLabel = "Benvenuti! Premi sulla bottiglia per giocare!",
    .exitBtnLabel = "Esci",
    .dareBtnLabel = "Obbligo",
    .truthBtnLabel = "Verità",
    .anotherOneBtnLabel = "Un'altra",
    .timerBtnLabel = "Timer",
    .timeUpLabel = "Tempo scaduto!",
};

constexpr GameScreenTexts GAME_FR = {
    .welcomeLabel = "Bienvenue! Cliquez sur la bouteille pour jouer!",
    .exitBtnLabel = "Sortie",
    .dareBtnLabel = "Action",
    .truthBtnLabel = "Vérité",
    .anotherOneBtnLabel = "Une autre",
    .timerBtnLabel = "Minuteur",
    // A no-break space keeps the "!" on the line of its word.
    .timeUpLabel = "Temps écoulé\u00a0!",
};

// Serves every system language but Italian and French as well: for the code "de" CurrentLanguage
// gives English, and so this table.
constexpr GameScreenTexts GAME_EN = {
    .welcomeLabel = "Welcome! Click the bottle to play!",
    .exitBtnLabel = "Exit",
    .dareBtnLabel = "Dare",
    .truthBtnLabel = "Truth",
    .anotherOneBtnLabel = "Another one",
    .timerBtnLabel = "Timer",
    .timeUpLabel = "Time's up!",
};

// The type is the engine's VideoTexts, so a field renamed or reordered there has to be followed in
// the three video tables. In card, the two line breaks leave an empty line between the title and
// the slogan.
constexpr HouseVideoTexts VIDEO_IT = {
    .card = "Vortello\n\nGira la bottiglia, scegli obbligo o verità, e ridete insieme.",
    .endsIn = "Il video finisce tra ",
    .skip = "Salta",
};

constexpr HouseVideoTexts VIDEO_FR = {
    .card = "Vortello\n\nFais tourner la bouteille, choisis action ou vérité, et riez ensemble.",
    .endsIn = "Fin de la vidéo dans ",
    .skip = "Passer",
};

// endsIn keeps its trailing blank because the seconds left follow it: with 5 left it reads "Video
// ends in 5".
constexpr HouseVideoTexts VIDEO_EN = {
    .card = "Vortello\n\nSpin the bottle, pick dare or truth, and laugh together.",
    .endsIn = "Video ends in ",
    .skip = "Skip",
};

// Some texts quote others and must change with them, in each language: noCustomSentencesLabel
// names the buttons of customizeBtnLabel and customBtnLabel, playerNamesNotSavedLabel names
// doneBtnLabel ("Fatto"), and creditsLabel opens with the text of creditsBtnLabel. The 16 in
// playerNamesLabel repeats GameSettings::PLAYER_NAME_MAX_LENGTH as plain text and does not follow
// it.
constexpr MainMenuTexts MENU_IT = {
    .gameTitle = "Vortello!",
    .playBtnLabel = "Gioca",
    .customizeBtnLabel = "Personalizza",
    .audioOnBtnLabel = "Audio On",
    .audioOffBtnLabel = "Audio Off",
    .creditsBtnLabel = "Riconoscimenti",
    .exitBtnLabel = "Esci",
    .premiumBtnLabel = "Premium",
    .moreGamesBtnLabel = "Altri Giochi",
    .peopleLabel = "Numero partecipanti: ",
    .friendsBtnLabel = "Amici",
    .customBtnLabel = "Personalizzato",
    .backBtnLabel = "< Indietro",
    .startBtnLabel = "Inizia >",
    .noCustomSentencesLabel =
        "Attenzione.\nPer giocare nel contesto Personalizzato torna indietro al menu principale, premi il tasto "
        "Personalizza ed assicurati di inserire almeno un obbligo ed una verità personalizzata.",
    .deleteQuestionLabel = "Cancellare questa frase?\n\n",
    .yesBtnLabel = "SI",
    .noBtnLabel = "NO",
    .customizeDareTabLabel = "PERSONALIZZA OBBLIGHI",
    .customizeTruthTabLabel = "PERSONALIZZA VERITÀ",
    .saveNewDareBtnLabel = "SALVA OBBLIGO",
    .saveNewTruthBtnLabel = "SALVA VERITÀ",
    .insertDareLabel = "Inserisci nuovo obbligo (massimo 140 parole):",
    .insertTruthLabel = "Inserisci nuova verità (massimo 140 parole):",
    .tapToDeleteLabel = "Tocca la frase da cancellare.",
    .saveFailedLabel = "Non salvato: il dispositivo è pieno o occupato. Il testo resta qui, riprova.",
    .goToInsertSentencesLabel =
        "Guarda il video promozionale ed inserisci i tuoi obblighi personalizzati e le tue verità personalizzate!",
    .playerNamesBtnLabel = "Nomi",
    .everyoneOnceBtnLabel = "Tutti una volta",
    .playerNamesLabel = "Scrivi il nome di ogni giocatore (massimo 16 lettere):",
    .doneBtnLabel = "Fatto",
    .playerNamesNotSavedLabel = "Nomi non salvati. Premi Fatto per riprovare.",
    .creditsLabel = {"Riconoscimenti", "Vortello Games. Tutti i diritti riservati.",
                     "Gioco ideato e programmato dalla squadra di sviluppo di Vortello.",
                     "Grafica disegnata dalla squadra artistica di Vortello.",
                     "Musica: \"Gira la Bottiglia\" della squadra audio di Vortello."},
};

// Two texts are only beginnings. peopleLabel ends in a blank, so that 4 players read "Nombre de
// personnes: 4"; deleteQuestionLabel ends in two line breaks, which put the sentence to delete
// under an empty line.
constexpr MainMenuTexts MENU_FR = {
    .gameTitle = "Vortello!",
    .playBtnLabel = "Jouer",
    .customizeBtnLabel = "Personnaliser",
    .audioOnBtnLabel = "Audio On",
    .audioOffBtnLabel = "Audio Off",
    .creditsBtnLabel = "Attribuer",
    .exitBtnLabel = "Sortie",
    .premiumBtnLabel = "Prime",
    .moreGamesBtnLabel = "Autres Jeux",
    .peopleLabel = "Nombre de personnes: ",
    .friendsBtnLabel = "Amis",
    .customBtnLabel = "Personnalisé",
    .backBtnLabel = "< Arrière",
    .startBtnLabel = "Démarrer >",
    .noCustomSentencesLabel =
        "Attention.\nPour jouer dans le réglage Personnalisé de retour au menu principal, appuyez sur le bouton de "
        "Personnaliser et être sûr d'inclure au moins une action et une vérité personnalisée.",
    .deleteQuestionLabel = "Supprimer cette phrase?\n\n",
    .yesBtnLabel = "OUI",
    .noBtnLabel = "NON",
    .customizeDareTabLabel = "PERSONNALISER ACTIONS",
    .customizeTruthTabLabel = "PERSONNALISER VÉRITÉS",
    .saveNewDareBtnLabel = "AJOUTER ACTION",
    .saveNewTruthBtnLabel = "AJOUTER VÉRITÉ",
    .insertDareLabel = "Ajouter de nouvelles action (maximum 140 mots):",
    .insertTruthLabel = "Ajouter de nouvelles vérité (maximum 140 mots):",
    .tapToDeleteLabel = "Appuyez sur la phrase à supprimer.",
    .saveFailedLabel = "Non enregistré : l'appareil est plein ou occupé. Le texte reste ici, réessayez.",
    .goToInsertSentencesLabel =
        "Regardez la vidéo promotionnelle et entrez vos actions personnalisés et vos vérités personnalisés!",
    .playerNamesBtnLabel = "Noms",
    .everyoneOnceBtnLabel = "Chacun son tour",
    .playerNamesLabel = "Écrivez le nom de chaque joueur (maximum 16 lettres):",
    .doneBtnLabel = "Terminé",
    .playerNamesNotSavedLabel = "Noms non enregistrés. Appuyez sur Terminé pour réessayer.",
    .creditsLabel = {"Attribuer", "Vortello Games. Tous droits réservés.",
                     "Jeu conçu et programmé par l'équipe de développement de Vortello.",
                     "Graphismes dessinés par l'équipe artistique de Vortello.",
                     "Musique: \"Fais Tourner la Bouteille\" par l'équipe son de Vortello."},
};

// Adjacent literals are joined with nothing between them, so a text broken over two lines needs
// its blank inside the quotes, as in "be sure to " before "include". In creditsLabel a sixth line
// would not compile, while a missing one would leave an empty text at the end.
constexpr MainMenuTexts MENU_EN = {
    .gameTitle = "Vortello!",
    .playBtnLabel = "Play",
    .customizeBtnLabel = "Customize",
    .audioOnBtnLabel = "Audio On",
    .audioOffBtnLabel = "Audio Off",
    .creditsBtnLabel = "Credits",
    .exitBtnLabel = "Exit",
    .premiumBtnLabel = "Premium",
    .moreGamesBtnLabel = "More Games",
    .peopleLabel = "Number of people: ",
    .friendsBtnLabel = "Friends",
    .customBtnLabel = "Custom",
    .backBtnLabel = "< Back",
    .startBtnLabel = "Start >",
    .noCustomSentencesLabel =
        "Notice.\nTo play in the Custom setting back to the main menu, press Customize button and be sure to "
        "include at least a custom dare and a custom truth.",
    .deleteQuestionLabel = "Delete this sentence?\n\n",
    .yesBtnLabel = "YES",
    .noBtnLabel = "NO",
    .customizeDareTabLabel = "CUSTOMIZE DARES",
    .customizeTruthTabLabel = "CUSTOMIZE TRUTHS",
    .saveNewDareBtnLabel = "SAVE NEW DARE",
    .saveNewTruthBtnLabel = "SAVE NEW TRUTH",
    .insertDareLabel = "Insert new dare (maximum 140 letters):",
    .insertTruthLabel = "Insert new truth (maximum 140 letters):",
    .tapToDeleteLabel = "Tap the sentence to delete.",
    .saveFailedLabel = "Not saved: the device is full or busy. Your text stays here; try again.",
    .goToInsertSentencesLabel = "Watch the promotional video and enter your custom dares and your custom truths!",
    .playerNamesBtnLabel = "Names",
    .everyoneOnceBtnLabel = "Everyone once",
    .playerNamesLabel = "Type each player's name (at most 16 letters):",
    .doneBtnLabel = "Done",
    .playerNamesNotSavedLabel = "Names not saved. Tap Done to try again.",
    .creditsLabel = {"Credits", "Vortello Games. All rights reserved.",
                     "Game designed and programmed by the Vortello development team.",
                     "Graphics drawn by the Vortello art team.",
                     "Music: \"Spin the Bottle Tonight\" by the Vortello sound team."},
};

constexpr std::array<std::string_view, CREDITS_LINES> CREDITS_LINKS = {
    build_settings::PUBLISHER_SITE, build_settings::GAME_AUTHOR_MAIL, build_settings::ART_SITE,
    build_settings::ART_GALLERY, build_settings::MUSIC_MAIL};

}  // namespace

const GameScreenTexts& GameScreenTextsFor(Language language) {
  switch (language) {
    case Language::Italian: return GAME_IT;
    case Language::French: return GAME_FR;
    // English leaves the switch for the return below, which also catches a value outside the enum.
    // Without a default label, a compiler that warns about unhandled enumerators points here when
    // Language grows.
    case Language::English: break;
  }
  return GAME_EN;
}

const HouseVideoTexts& HouseVideoTextsFor(Language language) {
  switch (language) {
    case Language::Italian: return VIDEO_IT;
    case Language::French: return VIDEO_FR;
    case Language::English: break;
  }
  return VIDEO_EN;
}

// The result can be copied as well as referred to: its views point at string literals, which
// outlive both.
const MainMenuTexts& MainMenuTextsFor(Language language) {
  switch (language) {
    case Language::Italian: return MENU_IT;
    case Language::French: return MENU_FR;
    case Language::English: break;
  }
  return MENU_EN;
}

const std::array<std::string_view, CREDITS_LINES>& CreditsLinkButtonLabels() { return CREDITS_LINKS; }
