#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

// Payment method codes, stored in caixa.FormaPgto and recibos.FormaPgto.
namespace FormaPgto {
enum Codigo : int {
    Dinheiro = 1,         // cash; also the column default (supplies and withdrawals)
    Voucher = 2,          // only the voucher's share of a payment
    Credito = 3,
    Debito = 4,
    Pix = 5,
    Cheque = 6,
    Aplicativo = 7,
    FaturaMensalista = 8, // posted to the subscriber's monthly fee
    Cancelamento = 9,     // entry of a cancelled stay: amount 0, counted, never summed
};
} // namespace FormaPgto

// The payment methods and their names. As a list model it holds one row per method (codes 1
// to 9, in code order): the display role is the translated name, CodigoRole the code.
class TFormasPgtoModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { CodigoRole = Qt::UserRole + 1 };

    explicit TFormasPgtoModel(QObject *parent = nullptr);

    // The name of a payment method in the interface language; "INDEFINIDO" for unknown codes.
    static QString nome(int codigo);
    // The name in the source language (pt_BR), e.g. for texts stored in the database.
    static QString nomeOriginal(int codigo);
    // True for the codes 1 to 9.
    static bool valido(int codigo);
    // The codes 1 to 9 in order.
    static QList<int> codigos();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
};
