/*
 * Names the payment method codes and shows them as a list model: one table serves the static
 * lookups and the model's rows, row r standing for code r + 1. Names are marked for translation
 * and translated on each call.
 */
#include "common/formas_pgto_model.h"

#include <QCoreApplication>

namespace {

// Indexed by code; 0 stands for every unknown code.
constexpr const char *names[] = {
    QT_TRANSLATE_NOOP("TFormasPgtoModel", "INDEFINIDO"),
    QT_TRANSLATE_NOOP("TFormasPgtoModel", "Dinheiro"),
    QT_TRANSLATE_NOOP("TFormasPgtoModel", "Voucher"),
    QT_TRANSLATE_NOOP("TFormasPgtoModel", "Crédito"),
    QT_TRANSLATE_NOOP("TFormasPgtoModel", "Débito"),
    QT_TRANSLATE_NOOP("TFormasPgtoModel", "PIX"),
    QT_TRANSLATE_NOOP("TFormasPgtoModel", "Cheque"),
    QT_TRANSLATE_NOOP("TFormasPgtoModel", "Aplicativo"),
    QT_TRANSLATE_NOOP("TFormasPgtoModel", "Fatura (Mensalista)"),
    QT_TRANSLATE_NOOP("TFormasPgtoModel", "Cancelamento"),
};

const char *sourceName(int codigo)
{
    // Any code outside 1 to 9, such as 0 or 12, falls to entry 0, "INDEFINIDO".
    return names[TFormasPgtoModel::valido(codigo) ? codigo : 0];
}

} // namespace

TFormasPgtoModel::TFormasPgtoModel(QObject *parent) : QAbstractListModel(parent) {}

QString TFormasPgtoModel::nome(int codigo)
{
    // The context must equal the one given to QT_TRANSLATE_NOOP, or no translation is found.
    return QCoreApplication::translate("TFormasPgtoModel", sourceName(codigo));
}

QString TFormasPgtoModel::nomeOriginal(int codigo)
{
    return QString::fromUtf8(sourceName(codigo));
}

bool TFormasPgtoModel::valido(int codigo)
{
    return codigo >= FormaPgto::Dinheiro && codigo <= FormaPgto::Cancelamento;
}

QList<int> TFormasPgtoModel::codigos()
{
    QList<int> codes;
    for (int code = FormaPgto::Dinheiro; code <= FormaPgto::Cancelamento; ++code)
        codes.append(code);
    return codes;
}

int TFormasPgtoModel::rowCount(const QModelIndex &parent) const
{
    // Cancelamento's value 9 is the row count, one row per code; a child index has no rows.
    return parent.isValid() ? 0 : FormaPgto::Cancelamento;
}

QVariant TFormasPgtoModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    // Row 0 is code 1 (Dinheiro), row 8 code 9 (Cancelamento).
    const int code = index.row() + 1;
    if (role == Qt::DisplayRole)
        return nome(code);
    if (role == CodigoRole)
        return code;
    return QVariant();
}

QHash<int, QByteArray> TFormasPgtoModel::roleNames() const
{
    QHash<int, QByteArray> roles = QAbstractListModel::roleNames();
    // Adds the code under the name "codigo" while keeping the base roles.
    roles.insert(CodigoRole, QByteArrayLiteral("codigo"));
    return roles;
}
