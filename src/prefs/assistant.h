#pragma once
// The assistant's hints in the hint box above the object tree, its two switches, and the
// commands of the "Справка" menu: the help page, the maker's web site and the About panel.
#include "prefs/aboutpanel.h"

#include <QCoreApplication>
#include <QString>

class Exsystem;

class Assistant {
    Q_DECLARE_TR_FUNCTIONS(Assistant)

  public:
    explicit Assistant(Exsystem& x);
    void AssistantCommand(int code);

    // The text of a hint step (10 to 15); empty for any other step.
    static QString hintText(int step);

    // ServiceCommand 22: the About panel in front of the auxiliary window.
    void showAbout();
    // ServiceCommand 23: the maker's web site, and only that address.
    void openWebSite();
    // ServiceCommand 50: the help page installed with the program, in the interface language.
    void openHelp();

    const AboutPanel& about() const { return about_; }

  private:
    void showHintBox();
    void followPreference();
    void showHint(int step);

    Exsystem& x_;
    AboutPanel about_;
};
