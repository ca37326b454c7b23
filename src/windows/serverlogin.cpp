/*
 * Asks for a user name and password and turns however the dialog ends into one of two signals. The
 * buttons merely accept or reject; the handler on finished reads the boxes, empties the password
 * and emits loginGiven or loginDeclined, at most once per dialog object.
 */
#include "windows/serverlogin.h"

#include "widgets/accessibility.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quadrivo {

ServerLoginDialog::ServerLoginDialog(const QString &server, const QString &user, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AnmeldungSchulserver"));
    setWindowTitle(QStringLiteral("Anmeldung am Schulserver"));

    // Without a server name the placeholder becomes empty and leaves two spaces after
    // "Schulserver"; the replacement joins them into one.
    Frage = new QLabel(
        QStringLiteral("Der Schulserver %1 erwartet eine Anmeldung, damit er deine Antworten "
                       "speichern kann. Das Kennwort bleibt nur bis zum Ende dieses Laufs im Speicher.")
            .arg(server.isEmpty() ? QString() : QStringLiteral("„%1“").arg(server))
            .replace(QStringLiteral("  "), QStringLiteral(" ")),
        this);
    Frage->setObjectName(QStringLiteral("Frage"));
    Frage->setWordWrap(true);

    Benutzername = new QLineEdit(user, this);
    Benutzername->setObjectName(QStringLiteral("Benutzername"));
    // setMaxLength also cuts text already in the box, so a longer prefilled name is shortened to
    // 63 characters.
    Benutzername->setMaxLength(63); // PostgreSQL's longest name
    setAccessible(Benutzername, "Benutzername", "Dein Name auf dem Schulserver");
    Kennwort = new QLineEdit(this);
    Kennwort->setObjectName(QStringLiteral("Kennwort"));
    Kennwort->setEchoMode(QLineEdit::Password);
    Kennwort->setMaxLength(1000);
    setAccessible(Kennwort, "Kennwort", "Dein Kennwort für den Schulserver");

    auto *form = new QFormLayout;
    // addRow makes the box the buddy of its label, so Alt+B and Alt+K move the focus there.
    form->addRow(QStringLiteral("&Benutzername:"), Benutzername);
    form->addRow(QStringLiteral("&Kennwort:"), Kennwort);

    Anmelden = new QPushButton(QStringLiteral("&Anmelden"), this);
    Anmelden->setObjectName(QStringLiteral("Anmelden"));
    // Enter in either box presses this button.
    Anmelden->setDefault(true);
    // The shortcut is C because A and B are taken by "Anmelden" and "Benutzername".
    Abbrechen = new QPushButton(QStringLiteral("Abbre&chen"), this);
    Abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    setAccessible(Abbrechen, CaptionAsName, "Ohne Anmeldung weiter; die Antworten bleiben auf diesem Rechner");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Anmelden);
    buttons->addWidget(Abbrechen);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frage);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(Anmelden, &QPushButton::clicked, this, &QDialog::accept);
    connect(Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Escape and the close box reach this handler through reject as well. The password is copied
    // out before its box is cleared, which happens on refusal too. A name of blanks counts as
    // declined even after "Anmelden"; " anna " is sent as "anna", while the password goes out
    // untrimmed.
    connect(this, &QDialog::finished, this, [this](int result) {
        if (answered_)
            return;
        answered_ = true;
        const QString password = Kennwort->text();
        Kennwort->clear();
        if (result == QDialog::Accepted && !Benutzername->text().trimmed().isEmpty())
            emit loginGiven(Benutzername->text().trimmed(), password);
        else
            emit loginDeclined();
    });
    // The name comes in through the constructor, so typing starts at the password.
    Kennwort->setFocus();
}

} // namespace quadrivo
