/*
 * Runs the voucher register against the `vouchers` table. listar() reads rows through linha(),
 * which keeps the balance as read in SaldoLido; gravar() later writes an edit only while the row
 * still holds that balance. Codes are six characters from Alfabeto, proposed by proporCodigo().
 * gravar() checks code and plate for duplicates in a transaction under the register's named guard
 * before writing.
 */
#include "desk/registers/vouchers_operacoes.h"

#include "common/caracteres_armazenaveis.h"
#include "common/sql.h"
#include "common/validacao_cadastro.h"
#include "common/valores_digitados.h"
#include "common/trava_linha.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The id of the first voucher whose column has the value, or 0.
int idCom(const QSqlDatabase &db, const QString &sql, const QString &valor)
{
    QSqlQuery query(db);
    Sql::prepare(query, sql);
    query.addBindValue(valor);
    Sql::exec(query);
    // Only the first column is read, as the id, so a statement may select more columns after it.
    return query.next() ? query.value(0).toInt() : 0;
}

} // namespace

QList<TVoucher> VouchersOperacoes::listar() const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::exec(query, QStringLiteral("SELECT id, Codigo, Descricao, Placa, SaldoAtual, ValorTotal FROM vouchers ORDER BY id"));
    QList<TVoucher> vouchers;
    while (query.next())
        vouchers << linha(query);
    return vouchers;
}

// The columns are read by position, in the order of listar()'s SELECT.
TVoucher VouchersOperacoes::linha(const QSqlQuery &query)
{
    TVoucher v;
    v.id = query.value(0).toInt();
    v.Codigo = query.value(1).toString();
    v.Descricao = query.value(2).toString();
    v.Placa = query.value(3).toString();
    v.SaldoAtual = Money::fromSqlValue(query.value(4));
    v.ValorTotal = Money::fromSqlValue(query.value(5));
    // Keeping the balance read here in SaldoLido is what lets gravar() notice a debit made
    // elsewhere since.
    v.SaldoLido = v.SaldoAtual;
    return v;
}

bool VouchersOperacoes::codigoExiste(const QString &codigo) const
{
    return idCom(m_db, QStringLiteral("SELECT id FROM vouchers WHERE Codigo = ? LIMIT 1"), codigo) > 0;
}

QString VouchersOperacoes::proporCodigo() const
{
    const QString alfabeto = QString::fromLatin1(Alfabeto);
    QString codigo;
    // Draws six characters, each from Alfabeto through the system generator, and draws again while
    // the code is already in the table; a code proposed here can still be taken before it is
    // saved, which gravar() checks again.
    do {
        codigo.clear();
        for (int i = 0; i < 6; ++i)
            codigo += alfabeto.at(QRandomGenerator::system()->bounded(alfabeto.size()));
    } while (codigoExiste(codigo));
    return codigo;
}

std::optional<TFalhaCadastro> VouchersOperacoes::gravar(TVoucher &voucher) const
{
    TVoucher v = voucher;
    // Everything is normalised on a copy first, so a refused voucher leaves the caller's value as
    // typed.
    v.Placa = ValoresDigitados::placa(v.Placa);
    v.Codigo = MaiusculasArmazenaveis(v.Codigo.trimmed());
    v.Descricao = MaiusculasArmazenaveis(v.Descricao);
    const QString campoPlaca = QStringLiteral("Placa");
    const QString campoCodigo = QStringLiteral("Codigo");
    // An empty plate is allowed and gets no uniqueness check below; a plate of one to three
    // characters is refused.
    if (!v.Placa.isEmpty() && v.Placa.size() < 4)
        return TFalhaCadastro{tr("DADOS INCORRETOS"), tr("Digite corretamente a PLACA do veículo."), campoPlaca};
    static const QRegularExpression formato(QStringLiteral("^[0-9A-Z]{6}$"));
    if (!formato.match(v.Codigo).hasMatch())
        return TFalhaCadastro{tr("DADOS INCORRETOS"), tr("Digite corretamente o CÓDIGO do voucher."), campoCodigo};

    const TVoucher digitado = v;
    // Each run starts again from the normalised values, and `voucher` is assigned only after the
    // commit.
    return Sql::repete(m_db, [&]() -> std::optional<TFalhaCadastro> {
        TVoucher v = digitado;
        Sql::Transaction transacao(m_db);
        // Checks and write under the register's guard, so that two desks cannot both find a code or
        // plate free.
        TravaLinha::toma(m_db, QString::fromLatin1(NomeTrava));
        const int donoCodigo = idCom(m_db, QStringLiteral("SELECT id FROM vouchers WHERE Codigo = ? LIMIT 1"), v.Codigo);
        // The voucher's own row having the code is not a conflict, so an edit can keep its code;
        // for a new voucher (id 0) any owner is one.
        if (donoCodigo > 0 && donoCodigo != v.id)
            return TFalhaCadastro{tr("CÓDIGO EXISTENTE"),
                                  tr("O CÓDIGO gerado pra este voucher já existe, digite ou gere outro código."),
                                  campoCodigo, true};
        if (!v.Placa.isEmpty()) {
            const int donoPlaca =
                idCom(m_db, QStringLiteral("SELECT id, Placa FROM vouchers WHERE Placa = ? LIMIT 1"), v.Placa);
            if (donoPlaca > 0 && donoPlaca != v.id)
                return TFalhaCadastro{tr("PLACA EXISTENTE"),
                                      tr("JÁ EXISTE um VOUCHER para a placa digitada, COMPRE vouchers ou EDITE o "
                                         "registro existente."),
                                      campoPlaca, true};
        }
        if (v.SaldoAtual.isNegative())
            return TFalhaCadastro{tr("DADOS INCORRETOS"), tr("Valor do voucher não pode ser negativo."), campoCodigo};
        if (auto falha = ValidacaoCadastro::valor(v.SaldoAtual, tr("Saldo atual"), QStringLiteral("SaldoAtual")))
            return falha;

        QSqlQuery query(m_db);
        if (v.id <= 0) {
            // A new voucher starts with its total equal to its balance; an edit below never
            // changes ValorTotal.
            v.ValorTotal = v.SaldoAtual;
            Sql::prepare(query, QStringLiteral("INSERT INTO vouchers (Codigo, Descricao, Placa, SaldoAtual, ValorTotal) "
                                               "VALUES (?, ?, ?, ?, ?)"));
            for (const QVariant &valor : {QVariant(v.Codigo), QVariant(v.Descricao), QVariant(v.Placa),
                                          v.SaldoAtual.toSqlValue(), v.ValorTotal.toSqlValue()})
                query.addBindValue(valor);
            Sql::exec(query);
            v.id = query.lastInsertId().toInt();
        } else {
            // The checkout debits vouchers without this register's lock: the write only stands while
            // the balance is still the one read, or an edit would give back what a desk just spent.
            Sql::prepare(query, QStringLiteral("UPDATE vouchers SET Codigo=?, Descricao=?, Placa=?, SaldoAtual=? "
                                               "WHERE id=? AND SaldoAtual=?"));
            for (const QVariant &valor : {QVariant(v.Codigo), QVariant(v.Descricao), QVariant(v.Placa),
                                          v.SaldoAtual.toSqlValue(), QVariant(v.id), v.SaldoLido.toSqlValue()})
                query.addBindValue(valor);
            Sql::exec(query);
            if (query.numRowsAffected() == 0) {
                // No row changed: either nothing differed (the row still has the balance read), or
                // the balance moved or the voucher is gone.
                QSqlQuery confere(m_db);
                Sql::prepare(confere, QStringLiteral("SELECT id FROM vouchers WHERE id=? AND SaldoAtual=?"));
                confere.addBindValue(v.id);
                confere.addBindValue(v.SaldoLido.toSqlValue());
                Sql::exec(confere);
                // Finding the row means the update changed nothing only because the values already
                // matched, and the save counts as done.
                if (!confere.next())
                    return TFalhaCadastro{tr("VOUCHER ALTERADO"),
                                          tr("O saldo deste voucher mudou em outro guichê depois de ser lido. Feche e "
                                             "abra o cadastro para ver o saldo atual e corrija de novo."),
                                          QStringLiteral("SaldoAtual")};
            }
        }
        transacao.commit();
        // The written balance becomes the one read, so a later save of this value compares against
        // it.
        v.SaldoLido = v.SaldoAtual;
        voucher = v;
        return std::nullopt;
    });
}

void VouchersOperacoes::excluir(int id) const
{
    // Deletes the row outright, with no check of its balance or plate.
    QSqlQuery query(m_db);
    Sql::prepare(query, QStringLiteral("DELETE FROM vouchers WHERE id=?"));
    query.addBindValue(id);
    Sql::exec(query);
}
