/*
 * Holds the main menu as flat constant tables in which a row refers to its parent by name, so the
 * tree arises from matching one row's parent against another row's name. Parents stand before
 * their children, which lets a single pass from top to bottom build the tree, and rows with the
 * same parent keep their table order. The extras form a second table of the same row type, whose
 * parent names resolve within that table.
 */
#pragma once
// The main window's menu tree as plain data: caption, item name and parent
// of every entry, in the order shown. The shell builds the menu bar from it;
// the topic table (topics.h) reads the captions of its entries from it.

namespace quadrivo {

// Menu marks an entry that has children, on the bar or nested deeper like "Demo" inside "Klasse
// &9"; no row names an Item as its parent. A separator has a name and a parent as well and takes
// its place from its row: "N1" sits between "&Schwierigkeitsgrad" and "B&eenden".
enum class Entry { Menu, Item, Separator };

struct MenuRow {
    // The & stands before the access key. Captions repeat, as "&Quadratische Gleichung" does under
    // Beete1 and Demo1, so they cannot identify a row.
    const char *caption;
    // Unique across both tables and not derivable from the caption: "Klasse &8" is named
    // "Flchenanlage1". Renaming a menu means changing the parent of its children in the same step.
    const char *name;
    // Must match the parent's name letter for letter, and has to be compared as text, since == on
    // these pointers compares addresses. "MenuItem5" leads to "MenuItem4", then to "MenuItem3",
    // whose empty parent ends the chain.
    const char *parent; // "" for the menu bar
    Entry kind;
};

// The whole menu tree, in the order shown.
inline constexpr MenuRow MenuTree[] = {
    {"&Voreinstellungen", "Voreinstellungen1", "", Entry::Menu},
    {"&Schwierigkeitsgrad", "Schwierigkeitsgrad1", "Voreinstellungen1", Entry::Item},
    {"-", "N1", "Voreinstellungen1", Entry::Separator},
    {"B&eenden", "Beenden1", "Voreinstellungen1", Entry::Item},
    {"Klasse &8", "Flchenanlage1", "", Entry::Menu},
    {"&Koordinatensystem", "Koordinatensystem1", "Flchenanlage1", Entry::Item},
    {"&Proportionale Funktionen", "ProportiohnaleFunktionen1", "Flchenanlage1", Entry::Item},
    {"&Lineare Funktionen", "Funktionen1", "Flchenanlage1", Entry::Item},
    {"&Geraden", "Geraden1", "Flchenanlage1", Entry::Item},
    {"Geradeng&leichung", "Geradengleichung1", "Flchenanlage1", Entry::Item},
    {"&Schnittpunkt von Geraden", "SchnittpunktvonGeraden1", "Flchenanlage1", Entry::Menu},
    {"Aus Graphen", "MenuSPausGr", "SchnittpunktvonGeraden1", Entry::Item},
    {"Aus Funktionsgleichung", "MenuSPausFgl", "SchnittpunktvonGeraden1", Entry::Item},
    {"&Ungleichungen", "Ungleichungen1", "Flchenanlage1", Entry::Item},
    {"Gleichset&zungsverfahren", "Gleichsetzungsverfahren1", "Flchenanlage1", Entry::Item},
    {"&Additionsverfahren", "Additionsverfahren1", "Flchenanlage1", Entry::Item},
    {"&Einsetzungsverfahren", "Einsetzungsverfahren1", "Flchenanlage1", Entry::Item},
    {"Klasse &9", "Beete1", "", Entry::Menu},
    {"&Wurzelziehen", "MenuItem1", "Beete1", Entry::Item},
    {"&Definitionsbereich", "MenuItem2", "Beete1", Entry::Item},
    {"&Quadratische Gleichung", "QuadratischeGleichung2", "Beete1", Entry::Item},
    {"&Normalparabel", "Normalparabel", "Beete1", Entry::Item},
    {"&Allgemeine Parabel", "AllgemeineParabeln", "Beete1", Entry::Item},
    {"&Scheitelpunktform", "MenuItem7", "Beete1", Entry::Item},
    {"Schn&ittpunkte Parabel-Gerade", "SchnParGer", "Beete1", Entry::Item},
    {"&Potenzfunktionen", "Potenzfunktionen1", "Beete1", Entry::Item},
    {"&Exponentialfunktionen", "Exponentialfunktion2", "Beete1", Entry::Item},
    {"Demo", "Demo1", "Beete1", Entry::Menu},
    {"&Normalparabeln", "Normalparabeln1", "Demo1", Entry::Item},
    {"&Allgemeine Parabel", "MenuItem6", "Demo1", Entry::Item},
    {"&Quadratische Gleichung", "QuadratischeGleichung3", "Demo1", Entry::Item},
    {"&Schnittpunktberechnung", "Schnittpunktberechnung2", "Demo1", Entry::Item},
    {"&Produktzerlegung", "Produktzerlegung2", "Demo1", Entry::Item},
    {"B&iquadratische Gleichung", "BiquadratischeGleichung2", "Demo1", Entry::Item},
    {"&Bruchgleichung", "Bruchgleichung2", "Demo1", Entry::Item},
    {"&Wurzelgleichung", "Wurzelgleichung2", "Demo1", Entry::Item},
    {"&Ungleichung", "Ungleichung2", "Demo1", Entry::Item},
    {"Polynom&division", "Polynomdivision2", "Demo1", Entry::Item},
    {"Po&tenzfunktionen", "Potenzfunktionen3", "Demo1", Entry::Item},
    {"&Exponentialfunktionen", "Exponentialfunktionen1", "Demo1", Entry::Item},
    {"Klasse &10", "MenuItem3", "", Entry::Menu},
    {"&Trigonometie", "MenuItem4", "MenuItem3", Entry::Menu},
    {"&Berechnungen in rechtwinkligen Dreiecken", "MenuItem5", "MenuItem4", Entry::Item},
    {"Auswertung", "Auswertung1", "", Entry::Menu},
    {"Anzeigen", "Anzeigen1", "Auswertung1", Entry::Item},
    {"Löschen", "Lschen1", "Auswertung1", Entry::Item},
    {"Drucken", "Drucken1", "Auswertung1", Entry::Item},
};

// The program's own additions, built after all the menus above.
inline constexpr MenuRow ExtrasTree[] = {
    {"E&xtras", "Extras", "", Entry::Menu},
    {"&Lernstand", "ExtrasLernstand", "Extras", Entry::Item},
    {"&Arbeitsblatt…", "ExtrasArbeitsblatt", "Extras", Entry::Item},
    {"&Klassenübersicht", "ExtrasKlassenuebersicht", "Extras", Entry::Item},
    {"&Was üben?", "ExtrasWasUeben", "Extras", Entry::Item},
};

} // namespace quadrivo
