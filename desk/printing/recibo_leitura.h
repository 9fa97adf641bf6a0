#pragma once

#include <QSqlDatabase>

class TRecibo;

// Reads what a receipt prints: the settings row and one row of `recibos`, into a TRecibo.
class TReciboLeitura
{
public:
    explicit TReciboLeitura(const QSqlDatabase &db) : m_db(db) {}

    // The settings and the receipt row; false when there is no receipt with that id. Throws a
    // DatabaseException when a statement fails.
    bool Carrega(int id, TRecibo &recibo);
    // The settings alone (mode, extra lines, header, HabilitarFiscal).
    void CarregaConfiguracoes(TRecibo &recibo);
    // The receipt row alone; false when there is none with that id.
    bool CarregaRecibo(int id, TRecibo &recibo);
    // The settings' HabilitarFiscal as last read: the receipt then goes to the fiscal module
    // instead of the printer.
    bool HabilitarFiscal() const { return m_habilitarFiscal; }
    // The audit trail's line of a receipt printed again. Throws a DatabaseException when it
    // cannot be written.
    void RegistraReimpressao(int id);

private:
    QSqlDatabase m_db;
    bool m_habilitarFiscal = false;
};
