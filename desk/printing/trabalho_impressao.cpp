/*
 * Holds what every desk print job shares and runs it. DefinirConfiguracoes fills the mode, extra
 * lines and header from a settings row. Execute asks the subclass for Titulo and either
 * LinhasTexto or Pagina once per copy from Vias. It sends them to the printer from SetImpressora
 * or to one built for the run. The outcome is read afterwards through Finalizado, Falhou, Motivo
 * and ViasImpressas.
 */
#include "desk/printing/trabalho_impressao.h"

#include "common/printing/impressora.h"
#include "common/printing/pagina_impressao.h"

#include "common/text_functions.h"

#include <QSqlRecord>
#include <QVariant>

#include <exception>

TrabalhoImpressao::TrabalhoImpressao() = default;
TrabalhoImpressao::~TrabalhoImpressao() = default;

void TrabalhoImpressao::DefinirConfiguracoes(const QSqlRecord &c)
{
    // Only the exact text "Y" selects line mode and only "P" marks a natural person; any other
    // value, null included, gives false.
    m_modoTexto = c.value(QStringLiteral("ImprimirLPT1")).toString() == QLatin1String("Y");
    m_linhasExtras = c.value(QStringLiteral("LinhasExtrasCupom")).toInt();
    m_cabecalho.razaoSocial = c.value(QStringLiteral("RazaoSocial")).toString();
    m_cabecalho.pessoaFisica = c.value(QStringLiteral("TipoPessoa")).toString() == QLatin1String("P");
    m_cabecalho.cpfCnpj = c.value(QStringLiteral("CpfCnpj")).toString();
    m_cabecalho.inscricaoMunicipal = c.value(QStringLiteral("InscricaoMunicipal")).toString();
    m_cabecalho.linhas = DivideLinhas(c.value(QStringLiteral("CabecalhoCupom")).toString());
}

QString TrabalhoImpressao::Erro()
{
    return tr("Erro ao imprimir");
}

void TrabalhoImpressao::Execute()
{
    // The outcome is reset first so running a job again does not report the previous run's copies
    // or reason.
    m_finalizado = false;
    m_viasImpressas = 0;
    m_motivo.clear();
    std::unique_ptr<Impressora> propria;
    Impressora *impressora = m_impressora;
    if (!impressora) {
        // A printer built here lives only for this run and is destroyed on return.
        propria = std::make_unique<Impressora>();
        impressora = propria.get();
    }
    try {
        for (int via = 0; via < Vias(); ++via) {
            // The printout is rebuilt for every copy.
            const bool impresso = m_modoTexto ? impressora->imprimeLinhas(Titulo(), LinhasTexto())
                                              : impressora->imprimePagina(Titulo(), Pagina());
            if (!impresso) {
                m_motivo = impressora->motivo();
                // A printer that fails without giving a reason still leaves a non-empty reason,
                // because Falhou is judged by the reason alone.
                if (m_motivo.isEmpty())
                    m_motivo = Erro();
                break;
            }
            ++m_viasImpressas;
        }
    } catch (const std::exception &e) {
        // The stay or payment is already stored: a failed printout must not take the desk down.
        m_motivo = QString::fromLocal8Bit(e.what());
        if (m_motivo.isEmpty())
            m_motivo = Erro();
    }
    // Reached after success, after a failed copy and after a caught exception alike.
    m_finalizado = true;
}
