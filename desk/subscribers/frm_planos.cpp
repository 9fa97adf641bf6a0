/*
 * Edits the monthly plans: description, vacancies, fee and a usage rule chosen by tab, stored as
 * the rule text of TGradePlano. carregar reads every plan through TPlanosCadastro, irPara picks
 * one into m_registro and mostrar copies it into the controls. Any user change goes through
 * editar, which sets m_editando and disables navigation, inclusion and deletion until Gravar or
 * Cancelar clears it. m_mostrando is held while the code itself fills controls, so the signals
 * those fills raise start no edit. Saving turns the nine slot lists into a rule of the current
 * tab's kind, validates it, stores it and reloads the list.
 */
#include "desk/subscribers/frm_planos.h"

#include "common/database_connection.h"
#include "common/validacao_cadastro.h"
#include "common/valores_digitados.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/pergunta.h"
#include "common/widgets/window_behaviour.h"
#include "common/widgets/windows_color.h"
#include "common/widgets/enter_avanca.h"
#include "desk/subscribers/botoes_cadastro.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Selected slots on blue with white text; the others on two alternating pale backgrounds.
class TDesenhoHorario : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints the row instead of the style's default: the background fills the whole item rectangle
    // and the text is drawn left aligned, vertically centred, two pixels in from the left edge.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selecionado = option.state & QStyle::State_Selected;
        // Unselected rows alternate by row parity, so neighbouring rows get different backgrounds.
        const QColor fundo = selecionado ? colorFromWindows(12622663)
                                         : colorFromWindows(index.row() % 2 ? 16380123 : 16512230);
        painter->fillRect(option.rect, fundo);
        painter->setPen(selecionado ? QColor(Qt::white) : colorFromWindows(2272170));
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data().toString());
    }
};

// Only marked for translation here; tr(kDias[dia]) in the constructor looks the text up in the
// same "TFrmPlanos" context. Index 0 is Sunday, as in TGradePlano::semana.
const char *const kDias[] = {QT_TRANSLATE_NOOP("TFrmPlanos", "DOM"), QT_TRANSLATE_NOOP("TFrmPlanos", "SEG"),
                             QT_TRANSLATE_NOOP("TFrmPlanos", "TER"), QT_TRANSLATE_NOOP("TFrmPlanos", "QUA"),
                             QT_TRANSLATE_NOOP("TFrmPlanos", "QUI"), QT_TRANSLATE_NOOP("TFrmPlanos", "SEX"),
                             QT_TRANSLATE_NOOP("TFrmPlanos", "SAB")};

// The list must hold at least kSlots items, as the lists made by criaLista do, one per Horarios
// entry.
void lerLista(const QListWidget *lista, TGradePlano::TLista &destino)
{
    for (int i = 0; i < TGradePlano::kSlots; ++i)
        destino[static_cast<std::size_t>(i)] = lista->item(i)->isSelected();
}

void escreverLista(QListWidget *lista, const TGradePlano::TLista &origem)
{
    for (int i = 0; i < TGradePlano::kSlots; ++i)
        lista->item(i)->setSelected(origem[static_cast<std::size_t>(i)]);
}

} // namespace

// Tab order must stay weekdays, alternate days, credits: the tab index is cast to and from
// TGradePlano::TTipo in mostrar and btnGravarClick.
TFrmPlanos::TFrmPlanos(DatabaseConnection *conexao, QWidget *parent) : QDialog(parent), m_conexao(conexao)
{
    setWindowFlag(Qt::FramelessWindowHint);
    auto *barra = new QLabel(QStringLiteral("  ") + tr("PLANOS DE MENSALIDADE"), this);
    barra->setObjectName(QStringLiteral("Titulo"));
    barra->setMinimumHeight(32);
    barra->setStyleSheet(QStringLiteral("background: #FCB913; color: black; font-weight: bold;"));
    setWindowTitle(tr("PLANOS DE MENSALIDADE"));
    WindowBehaviour::install(this, barra);

    m_txtDescricao = new QLineEdit(this);
    m_txtDescricao->setMaxLength(60);
    m_txtVagas = new QSpinBox(this);
    m_txtVagas->setRange(0, 99);
    m_txtValor = new QLineEdit(this);
    m_txtValor->setAlignment(Qt::AlignRight);
    m_txtCredito = new QLineEdit(this);
    // Three hour digits of which only the last is required, then two required minute digits;
    // unfilled places show "_", which CreditoEmMinutos strips.
    m_txtCredito->setInputMask(QStringLiteral("990:00;_"));

    m_tabs = new QTabWidget(this);
    auto *semana = new QWidget;
    auto *grade = new QGridLayout(semana);
    for (int dia = 0; dia < 7; ++dia) {
        auto *botao = new QPushButton(tr(kDias[dia]), semana);
        botao->setFocusPolicy(Qt::NoFocus);
        m_btnDias[static_cast<std::size_t>(dia)] = botao;
        m_listas[static_cast<std::size_t>(dia)] = criaLista();
        grade->addWidget(botao, 0, dia);
        grade->addWidget(m_listas[static_cast<std::size_t>(dia)], 1, dia);
        // Toggling the items already raises itemSelectionChanged, which starts the edit; the
        // direct editar call then returns at once.
        connect(botao, &QPushButton::clicked, this, [this, dia] {
            // The day's title inverts every slot of the day.
            QListWidget *lista = m_listas[static_cast<std::size_t>(dia)];
            for (int i = 0; i < lista->count(); ++i)
                lista->item(i)->setSelected(!lista->item(i)->isSelected());
            editar();
        });
    }
    m_tabs->addTab(semana, tr("Por dias da semana"));
    // Builds a tab with one slot list stored at m_listas[indice] and, beside it, the explanation
    // above an optional extra control; indices 7 and 8 are the alternate-day and credit lists.
    const auto abaDeUmaLista = [this](int indice, const QString &explicacao, QWidget *extra) {
        auto *aba = new QWidget;
        auto *layout = new QHBoxLayout(aba);
        m_listas[static_cast<std::size_t>(indice)] = criaLista();
        layout->addWidget(m_listas[static_cast<std::size_t>(indice)]);
        auto *lado = new QVBoxLayout;
        auto *texto = new QLabel(explicacao, aba);
        texto->setWordWrap(true);
        lado->addWidget(texto);
        if (extra)
            lado->addWidget(extra);
        lado->addStretch();
        layout->addLayout(lado, 1);
        return aba;
    };
    m_tabs->addTab(abaDeUmaLista(7, tr("Nesta opção o mensalista poderá utilizar o seu horário dia sim e dia não."), nullptr),
                   tr("Dias alternados"));
    m_tabs->addTab(abaDeUmaLista(8, tr("Nesta opção o mensalista poderá utilizar o número de créditos em horas e minutos "
                                       "dentro do intervalo de horários especificado ao lado."),
                                 m_txtCredito),
                   tr("Créditos mensais"));

    auto *botoes = new QHBoxLayout;
    m_navegador = BotoesCadastro::Navegador(this, botoes);
    botoes->addLayout(BotoesCadastro::Acoes(this, {&m_btnIncluir, &m_btnExcluir, &m_btnCancelar, &m_btnGravar}), 1);
    // irPara clamps, so "previous" on the first plan and "next" on the last stay put.
    connect(m_navegador[0], &QPushButton::clicked, this, [this] { irPara(0); });
    connect(m_navegador[1], &QPushButton::clicked, this, [this] { irPara(m_atual - 1); });
    connect(m_navegador[2], &QPushButton::clicked, this, [this] { irPara(m_atual + 1); });
    connect(m_navegador[3], &QPushButton::clicked, this, [this] { irPara(m_planos.size() - 1); });
    connect(m_btnIncluir, &QPushButton::clicked, this, &TFrmPlanos::btnIncluirClick);
    connect(m_btnExcluir, &QPushButton::clicked, this, &TFrmPlanos::btnExcluirClick);
    connect(m_btnCancelar, &QPushButton::clicked, this, &TFrmPlanos::btnCancelarClick);
    connect(m_btnGravar, &QPushButton::clicked, this, &TFrmPlanos::btnGravarClick);

    auto *campos = new QGridLayout;
    campos->addWidget(new QLabel(tr("Descrição"), this), 0, 0);
    campos->addWidget(m_txtDescricao, 1, 0);
    campos->addWidget(new QLabel(tr("Vagas:"), this), 0, 1);
    campos->addWidget(m_txtVagas, 1, 1);
    campos->addWidget(new QLabel(tr("Valor:"), this), 0, 2);
    campos->addWidget(m_txtValor, 1, 2);
    campos->setColumnStretch(0, 1);

    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(12, 6, 12, 12);
    corpo->addLayout(campos);
    corpo->addWidget(m_tabs, 1);
    corpo->addLayout(botoes);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(barra);
    layout->addLayout(corpo, 1);
    resize(900, 640);

    // textEdited fires only for typing, not for setText in mostrar; the spin box and tab signals
    // also fire on programmatic changes, which is why editar checks m_mostrando.
    for (QLineEdit *campo : {m_txtDescricao, m_txtValor, m_txtCredito})
        connect(campo, &QLineEdit::textEdited, this, &TFrmPlanos::editar);
    connect(m_txtVagas, &QSpinBox::valueChanged, this, &TFrmPlanos::editar);
    connect(m_tabs, &QTabWidget::currentChanged, this, &TFrmPlanos::editar);
    EnterAvanca::instala({m_txtDescricao, m_txtVagas, m_txtValor}, [this] {
        // Enter on the last field jumps to Gravar while an edit is pending, otherwise back to the
        // description.
        if (m_editando)
            m_btnGravar->setFocus();
        else
            m_txtDescricao->setFocus();
    });
}

QListWidget *TFrmPlanos::criaLista()
{
    auto *lista = new QListWidget(this);
    // MultiSelection lets a click toggle one slot without modifier keys; each list's selection
    // change feeds editar, so picking slots starts an edit like typing does.
    lista->setSelectionMode(QAbstractItemView::MultiSelection);
    lista->setItemDelegate(new TDesenhoHorario(lista));
    lista->addItems(TGradePlano::Horarios());
    lista->setMinimumWidth(70);
    connect(lista, &QListWidget::itemSelectionChanged, this, &TFrmPlanos::editar);
    return lista;
}

void TFrmPlanos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each showing rereads the plans from the database and opens on the first one.
    carregar(0);
    m_txtDescricao->setFocus();
}

void TFrmPlanos::carregar(int indice)
{
    m_planos = TPlanosCadastro(m_conexao->database()).Listar();
    // Cleared before irPara, which refuses to move while an edit is pending.
    m_editando = false;
    irPara(indice);
}

void TFrmPlanos::irPara(int indice)
{
    // Moving away would discard what was typed, so navigation is ignored during an edit, also when
    // called from outside the form.
    if (m_editando)
        return;
    // With 3 plans, irPara(5) shows index 2 and irPara(-1) index 0; with none, m_atual becomes -1
    // and a blank TPlano is shown.
    m_atual = m_planos.isEmpty() ? -1 : std::clamp(indice, 0, static_cast<int>(m_planos.size()) - 1);
    m_registro = m_atual >= 0 ? m_planos[m_atual] : TPlano();
    mostrar();
}

void TFrmPlanos::mostrar()
{
    m_mostrando = true;
    m_txtDescricao->setText(m_registro.Descricao);
    m_txtVagas->setValue(m_registro.Vagas);
    m_txtValor->setText(m_registro.ValorMensal.toString());
    const TGradePlano grade = TGradePlano::Ler(m_registro.Configuracao);
    for (int dia = 0; dia < 7; ++dia)
        escreverLista(m_listas[static_cast<std::size_t>(dia)], grade.semana[static_cast<std::size_t>(dia)]);
    escreverLista(m_listas[7], grade.alternados);
    escreverLista(m_listas[8], grade.creditos);
    // The credit field shows minutes only for a credit rule; other kinds leave it empty.
    m_txtCredito->setText(grade.tipo == TGradePlano::TTipo::CreditosMensais ? TGradePlano::CreditoComoTexto(grade.minutosCredito)
                                                                              : QString());
    // The tab switch raises currentChanged, ignored because m_mostrando is still set.
    m_tabs->setCurrentIndex(static_cast<int>(grade.tipo));
    m_mostrando = false;
    atualizaBotoes();
}

void TFrmPlanos::editar()
{
    // Starts an edit once; later changes and those raised by mostrar or the Incluir fill do
    // nothing.
    if (m_mostrando || m_editando)
        return;
    m_editando = true;
    // With no plan at all, touching the form starts a new one.
    if (m_atual < 0)
        m_registro = TPlano();
    atualizaBotoes();
}

void TFrmPlanos::atualizaBotoes()
{
    m_btnIncluir->setEnabled(!m_editando);
    // Excluir also needs a current plan.
    m_btnExcluir->setEnabled(!m_editando && m_atual >= 0);
    m_btnCancelar->setEnabled(m_editando);
    m_btnGravar->setEnabled(m_editando);
    for (QPushButton *botao : std::as_const(m_navegador))
        botao->setEnabled(!m_editando);
}

TGradePlano TFrmPlanos::gradeDaTela() const
{
    // Reads all nine lists whatever tab is open; tipo and minutosCredito keep their defaults, and
    // btnGravarClick chooses the kind and credit itself.
    TGradePlano grade;
    for (int dia = 0; dia < 7; ++dia)
        lerLista(m_listas[static_cast<std::size_t>(dia)], grade.semana[static_cast<std::size_t>(dia)]);
    lerLista(m_listas[7], grade.alternados);
    lerLista(m_listas[8], grade.creditos);
    return grade;
}

void TFrmPlanos::btnIncluirClick()
{
    // A fresh TPlano, so nothing of the plan shown before goes into the save; m_atual is left as
    // it was, so Cancelar returns to that plan.
    m_registro = TPlano();
    m_mostrando = true;
    m_txtDescricao->clear();
    m_txtVagas->setValue(0);
    m_txtValor->setText(Money().toString());
    for (QListWidget *lista : m_listas)
        lista->clearSelection();
    // Zero credit in the field mask's own layout.
    m_txtCredito->setText(QStringLiteral("000:00"));
    m_tabs->setCurrentIndex(0);
    m_mostrando = false;
    m_editando = true;
    atualizaBotoes();
    m_txtDescricao->setFocus();
}

void TFrmPlanos::btnCancelarClick()
{
    // Cleared first because irPara refuses to move while editing; the plan comes back from
    // m_planos as last read, not reread from the database.
    m_editando = false;
    irPara(m_atual);
    m_txtDescricao->setFocus();
}

void TFrmPlanos::btnGravarClick()
{
    if (!m_editando)
        return;
    TGradePlano grade = gradeDaTela();
    const auto tipo = static_cast<TGradePlano::TTipo>(m_tabs->currentIndex());
    if (tipo == TGradePlano::TTipo::CreditosMensais) {
        // "_10:30" gives 630 minutes; "___:__" holds no digit and stops the save here.
        const std::optional<int> minutos = TGradePlano::CreditoEmMinutos(m_txtCredito->text());
        if (!minutos) {
            T_Mensagem::exibir(2, tr("PLANO"), tr("Você deve especificar o tempo que o cliente pode usar mensalmente."), this);
            m_txtCredito->setFocus();
            return;
        }
        grade.minutosCredito = *minutos;
    }
    const std::optional<Money> valor = ValoresDigitados::valor(m_txtValor->text());
    if (!valor) {
        const TFalhaCadastro falha = ValidacaoCadastro::valorInvalido(tr("Valor"), QStringLiteral("ValorMensal"));
        T_Mensagem::exibir(2, falha.titulo, falha.texto, this);
        m_txtValor->setFocus();
        return;
    }
    // Starts from m_registro so the stored plan keeps its id and any field this form does not
    // show.
    TPlano plano = m_registro;
    plano.Descricao = m_txtDescricao->text();
    plano.Vagas = m_txtVagas->value();
    plano.ValorMensal = *valor;
    // Only the list of the chosen kind reaches the text; the other lists are dropped.
    plano.Configuracao = grade.Escrever(tipo);
    // A refusal names a field in campo: focus goes to vacancies or fee for those names and to the
    // description for anything else.
    if (const auto recusa = TPlanosCadastro(m_conexao->database()).Gravar(plano)) {
        T_Mensagem::exibir(2, recusa->titulo, recusa->texto, this);
        (recusa->campo == QLatin1String("Vagas") ? static_cast<QWidget *>(m_txtVagas)
         : recusa->campo == QLatin1String("ValorMensal") ? static_cast<QWidget *>(m_txtValor)
                                                          : m_txtDescricao)->setFocus();
        return;
    }
    m_editando = false;
    // Reloads, then moves to the row whose id equals the saved plan's; with no match the first
    // plan stays shown.
    carregar(0);
    for (int i = 0; i < m_planos.size(); ++i)
        if (m_planos[i].id == plano.id)
            irPara(i);
    m_txtDescricao->setFocus();
}

void TFrmPlanos::btnExcluirClick()
{
    if (m_editando || m_atual < 0)
        return;
    TPlanosCadastro planos(m_conexao->database());
    // A plan still used by subscribers is refused before the user is asked anything.
    if (planos.EmUso(m_registro.id)) {
        T_Mensagem::exibir(2, tr("EXCLUSÃO"), tr("Não pode excluir o plano porque tem mensalistas que utilizam ele."), this);
        return;
    }
    if (T_Pergunta::exibir(tr("EXCLUSÃO"), ValidacaoCadastro::perguntaExclusao(m_registro.Descricao), this) != T_Pergunta::Sim)
        return;
    // A refused deletion keeps the current plan on screen; success reloads and shows the first
    // plan.
    if (const auto recusa = planos.Excluir(m_registro.id)) {
        T_Mensagem::exibir(2, recusa->titulo, recusa->texto, this);
        return;
    }
    carregar(0);
    m_txtDescricao->setFocus();
}
