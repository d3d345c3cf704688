// Qt's own dialogs and menus speak the program's Spanish, as the user opens them.
#include "ui/shell/QtSpanish.h"
#include "ui/widgets/ScoreBox.h"
#include "tests/TestSupport.h"
#include "ui/wallchart/WallchartCommands.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QTimer>

// Each row opens one place where Qt supplies its own words and gathers every caption shown there;
// the row passes when every expected Spanish text is among them.
class QtSpanishTest : public QObject {
    Q_OBJECT
private slots:
    void dialogsAndMenusAreSpanish_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("export") << "export"
                                << QStringList{"Ver en:", "Nombre de fichero:", "Ficheros de tipo:", "Guardar", "Cancelar"};
        QTest::newRow("print") << "print"
                               << QStringList{"Impresora", "Nombre:", "Imprimir a archivo (PDF)", "Propiedades",
                                              "Opciones >>", "Imprimir", "Cancelar", "Impresión a doble cara",
                                              "Encuadernación por el lado largo", "Páginas"};
        QTest::newRow("box menu") << "menu" << QStringList{"Deshacer", "Cortar", "Copiar", "Pegar", "Seleccionar todo"};
    }
    void dialogsAndMenusAreSpanish()
    {
        QFETCH(QString, where);
        QFETCH(QStringList, expected);
        // Native dialogs are not widgets, so findChildren below would find nothing in them.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);  // Qt's dialogs, not a desktop's
        QVERIFY(QtSpanish::install());
        TempDataFolder folder;
        QStringList shown;
        if (where != "menu") {
            // The dialog call runs its own event loop, so this zero timer fires only once the
            // dialog is up; closing it lets the call return.
            QTimer::singleShot(0, qApp, [&] {
                QWidget *dialog = QApplication::activeModalWidget();
                for (QWidget *w : dialog ? dialog->findChildren<QWidget *>() : QList<QWidget *>()) {
                    // Widgets without a text or title property add empty strings, which match no
                    // expected entry.
                    shown << w->property("text").toString() << w->property("title").toString();  // labels, buttons
                    // Combo box entries belong to no property, so they are read one by index; the
                    // cast in the condition skips the loop for any other widget.
                    for (int i = 0; qobject_cast<QComboBox *>(w) && i < qobject_cast<QComboBox *>(w)->count(); ++i)
                        shown << qobject_cast<QComboBox *>(w)->itemText(i);
                }
                if (dialog)
                    dialog->close();
            });
            where == "export" ? void(Wallchart::exportWithDialog(nullptr)) : Wallchart::printWithDialog(nullptr);
        }
        ScoreBox box;
        std::unique_ptr<QMenu> menu(box.contextMenu());
        for (QAction *a : where == "menu" ? menu->actions() : QList<QAction *>())
            shown << a->text().section('\t', 0, 0);
        QVERIFY(menu->findChild<QAction *>("edit-paste"));  // the box's own paste still finds its entry
        // "&Guardar" becomes "Guardar", so the expected texts carry no ampersands.
        shown.replaceInStrings("&", "");
        for (const QString &text : expected)
            QVERIFY2(shown.contains(text), qPrintable(text + " is not among " + shown.join(" | ")));
    }
};

QTEST_MAIN(QtSpanishTest)
#include "tst_qtspanish.moc"
