#pragma once

#include <Qt>

// What the attendance window does with a key, decided before the focused control sees it.
// The window itself runs the action; these rules only choose it, so they can be tested alone.
class DeskKeys
{
public:
    enum Page { Entrada, Pagamento, Servicos, PgtoMensal, Recibos, VendaVoucher };

    enum Action {
        None,
        ToggleMenu,
        Escape,
        FocusYard,
        CancelStay,
        PlateNotes,
        MonthlyPayment,
        SellVoucher,
        LostTicket,
        Receipts,
        CashRegister,
        Conference,
        Agreement,
        Voucher,
        ServicesPage,
        QuickServiceOrder,
        PayInvoice,
        PayCash,
        PayCredit,
        PayDebit,
        PayPix,
        PayCheque,
        PayApplication,
        ServiceAdd,
        ServiceEdit,
        ServiceDelete,
        ServicePayment,
        ServiceAgreement,
        ServiceVoucher,
        YardLabels,
    };

    // The action of a key on a page; `yardFocused` tells whether the yard list has the focus.
    static Action action(int key, Qt::KeyboardModifiers modifiers, Page page, bool yardFocused);

    enum EscAction { CloseSuggestions, CloseMenu, ReturnToIdle, AskToQuit };

    struct EscState
    {
        bool suggestionsOpen = false;
        bool menuOpen = false;
        bool yardFocused = false;
        Page page = Entrada;
        bool plateEmpty = true;
        bool vehicleTypeEmpty = true;
        bool descriptionEmpty = true;
    };

    // Esc, in order: the suggestion list, the system menu, the yard list, any page but the
    // entry page, an entry page with something typed; only an empty entry page asks to quit.
    static EscAction escape(const EscState &state);
};
