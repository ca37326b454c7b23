#pragma once
// The dialog «Anmeldung am Schulserver»: asked when the school server wants
// a password that none of libpq's own ways (~/.pgpass, Kerberos, peer)
// gave. The user name comes prefilled with the role the program logs in
// as; the password goes to the sender and is kept in memory only. It never
// blocks: the program goes on while it is open.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quadrivo {

class ServerLoginDialog : public QDialog {
    Q_OBJECT
public:
    ServerLoginDialog(const QString &server, const QString &user, QWidget *parent = nullptr);

signals:
    // "Anmelden": the role and its password. The password box is emptied.
    void loginGiven(const QString &user, const QString &password);
    // "Abbrechen", Escape or closing: no login in this run.
    void loginDeclined();

private:
    QLabel *Frage;
    QLineEdit *Benutzername;
    QLineEdit *Kennwort;
    QPushButton *Anmelden;
    QPushButton *Abbrechen;
    bool answered_ = false;
};

} // namespace quadrivo
