/*
 * Implements the service-type window: a description, a money value and a box that marks charging
 * by size, kept in the cached list m_tipos. The frame drives it as it drives the other registers.
 * It loads the list, fills the fields inside preenchendo(), saves through TiposServicosOperacoes
 * and reloads to find the saved row again. A value that cannot be read stops the save before the
 * database is reached.
 */
#include "desk/registers/frm_tipos_servicos.h"

#include "common/caracteres_armazenaveis.h"
#include "common/database_connection.h"
#include "common/validacao_cadastro.h"
#include "desk/registers/campo_moeda.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

TFrmTiposServicos::TFrmTiposServicos(DatabaseConnection *conexao, QWidget *parent)
    : TFrmCadastro(tr("  TIPOS DE SERVIÇOS"), parent), m_conexao(conexao), m_txtDescricao(new QLineEdit(this)),
      m_txtValor(new TCampoMoeda(this)), m_chkPorTamanho(new QCheckBox(tr("Cobrança por tamanho (medida)"), this))
{
    setObjectName(QStringLiteral("FrmTiposServicos"));
    m_txtDescricao->setObjectName(QStringLiteral("Descricao"));
    // Sixty characters at most for a description.
    m_txtDescricao->setMaxLength(60);
    m_txtValor->setObjectName(QStringLiteral("Valor"));
    m_txtValor->setMaximumWidth(140);
    m_chkPorTamanho->setObjectName(QStringLiteral("PorTamanho"));

    auto *campos = new QFormLayout;
    campos->addRow(tr("Descrição"), m_txtDescricao);
    campos->addRow(tr("Valor"), m_txtValor);
    campos->addRow(QString(), m_chkPorTamanho);
    areaCampos()->addLayout(campos);
    areaCampos()->addStretch();

    // The description is rewritten as typed by MaiusculasArmazenaveis.
    normalizaAoDigitar(m_txtDescricao, &MaiusculasArmazenaveis);
    // The cast gives the money field and the line edit one common type in the list. Any edit or
    // toggle marks the record as changed.
    for (QLineEdit *edit : {m_txtDescricao, static_cast<QLineEdit *>(m_txtValor)})
        connect(edit, &QLineEdit::textChanged, this, &TFrmTiposServicos::campoAlterado);
    connect(m_chkPorTamanho, &QCheckBox::toggled, this, &TFrmTiposServicos::campoAlterado);
    instalaEnter();
    resize(640, 300);
}

QWidget *TFrmTiposServicos::campo(const QString &coluna) const { return findChild<QWidget *>(coluna); }

QString TFrmTiposServicos::textoLinha(int linha) const { return m_tipos.at(linha).Descricao; }

void TFrmTiposServicos::carrega() { m_tipos = TiposServicosOperacoes(m_conexao->database()).listar(); }

void TFrmTiposServicos::mostra(int linha) { mostraTipo(m_tipos.at(linha)); }

// A default service type clears all three fields for a new entry.
void TFrmTiposServicos::mostraNovo() { mostraTipo(TTipoServico{}); }

void TFrmTiposServicos::mostraTipo(const TTipoServico &tipo)
{
    preenchendo([&] {
        m_txtDescricao->setText(tipo.Descricao);
        m_txtValor->setValor(tipo.Valor);
        m_chkPorTamanho->setChecked(tipo.PorTamanho);
    });
}

std::optional<TFalhaCadastro> TFrmTiposServicos::grava(bool novo, int *linhaGravada)
{
    // An existing row is copied so that its id makes the save an update.
    TTipoServico tipo = novo || linhaAtual() < 0 ? TTipoServico{} : m_tipos.at(linhaAtual());
    tipo.Descricao = m_txtDescricao->text();
    const std::optional<Money> valor = m_txtValor->valor();
    // An unreadable value fails on the "Valor" field, and nothing is written.
    if (!valor)
        return ValidacaoCadastro::valorInvalido(tr("Valor"), QStringLiteral("Valor"));
    tipo.Valor = *valor;
    tipo.PorTamanho = m_chkPorTamanho->isChecked();
    if (auto falha = TiposServicosOperacoes(m_conexao->database()).gravar(tipo))
        return falha;
    // The list is reloaded and the saved type is found again by its id, for the frame to select.
    carrega();
    *linhaGravada = posicaoDoId(m_tipos, tipo.id);
    return std::nullopt;
}

bool TFrmTiposServicos::exclui(int linha)
{
    const TTipoServico &tipo = m_tipos.at(linha);
    // No rights check: every user of the window can delete after confirming.
    if (!confirmaExclusao(tipo.Descricao))
        return false;
    TiposServicosOperacoes(m_conexao->database()).excluir(tipo.id);
    return true;
}

// The check box is left out of the Enter path.
QList<QWidget *> TFrmTiposServicos::ordemEnter() const { return {m_txtDescricao, m_txtValor}; }
