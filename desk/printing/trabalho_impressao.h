#pragma once

#include "desk/printing/cabecalho_impressao.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

class Impressora;
class QSqlRecord;
class PaginaImpressao;

// What the desk's print jobs (ticket, receipt, lost-ticket declaration) share: the mode, the
// establishment's header, the extra lines, the run with its copies and the outcome. A job holds
// no window and takes plain values, so it can print after an operation's commit and in a test
// without a screen; the window that runs it shows Erro() when Falhou().
class TrabalhoImpressao
{
    Q_DECLARE_TR_FUNCTIONS(TrabalhoImpressao)

public:
    TrabalhoImpressao();
    virtual ~TrabalhoImpressao();
    TrabalhoImpressao(const TrabalhoImpressao &) = delete;
    TrabalhoImpressao &operator=(const TrabalhoImpressao &) = delete;

    void SetModoTexto(bool valor) { m_modoTexto = valor; }
    void SetLinhasExtras(int valor) { m_linhasExtras = valor; }
    void SetRazaoSocial(const QString &valor) { m_cabecalho.razaoSocial = valor; }
    void SetPessoaFisica(bool valor) { m_cabecalho.pessoaFisica = valor; }
    void SetCpfCnpj(const QString &valor) { m_cabecalho.cpfCnpj = valor; }
    void SetInscricaoMunicipal(const QString &valor) { m_cabecalho.inscricaoMunicipal = valor; }
    void SetCabecalho(const QStringList &valor) { m_cabecalho.linhas = valor; }

    // Mode, extra lines and the establishment's header from a settings row holding ImprimirLPT1,
    // LinhasExtrasCupom, RazaoSocial, TipoPessoa, CpfCnpj, InscricaoMunicipal and CabecalhoCupom.
    void DefinirConfiguracoes(const QSqlRecord &configuracoes);

    // Where the job prints; not owned. Without one the job uses the program's destination
    // (CONFIG.ini and the environment).
    void SetImpressora(Impressora *impressora) { m_impressora = impressora; }

    // Prints every copy; the first failure ends the job. Never throws.
    void Execute();
    bool Finalizado() const { return m_finalizado; }
    bool Falhou() const { return !m_motivo.isEmpty(); }
    // The message for the operator ("Erro ao imprimir") and the reason behind it.
    static QString Erro();
    QString Motivo() const { return m_motivo; }
    int ViasImpressas() const { return m_viasImpressas; }

    // The printout in each mode.
    virtual QStringList LinhasTexto() const = 0;
    virtual PaginaImpressao Pagina() const = 0;
    virtual QString Titulo() const = 0;

protected:
    virtual int Vias() const { return 1; }

    CabecalhoImpressao m_cabecalho;
    bool m_modoTexto = false;
    int m_linhasExtras = 0;

private:
    Impressora *m_impressora = nullptr;
    bool m_finalizado = false;
    int m_viasImpressas = 0;
    QString m_motivo;
};
