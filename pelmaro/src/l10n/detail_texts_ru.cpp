// The details pane's texts in Russian.
#include "l10n/detail_texts_languages.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
const QHash<QString, QString> kTypeNames{
    {QStringLiteral("wifi"), QStringLiteral("Сеть Wi-Fi")},
    {QStringLiteral("contact"), QStringLiteral("Контакт")},
    {QStringLiteral("event"), QStringLiteral("Событие календаря")},
    {QStringLiteral("geo"), QStringLiteral("Местоположение")},
    {QStringLiteral("sms"), QStringLiteral("SMS")},
    {QStringLiteral("email"), QStringLiteral("Почта")},
    {QStringLiteral("phone"), QStringLiteral("Номер телефона")},
    {QStringLiteral("otp"), QStringLiteral("Одноразовый пароль")},
    {QStringLiteral("otp-migration"), QStringLiteral("Экспорт из аутентификатора")},
    {QStringLiteral("payment-epc"), QStringLiteral("Перевод SEPA")},
    {QStringLiteral("payment-swiss"), QStringLiteral("Швейцарский QR-счёт")},
    {QStringLiteral("url"), QStringLiteral("Ссылка")},
    {QStringLiteral("text"), QStringLiteral("Текст")},
    {QStringLiteral("product"), QStringLiteral("Номер товара")},
    {QStringLiteral("gs1"), QStringLiteral("Данные GS1")},
    {QStringLiteral("boarding-pass"), QStringLiteral("Посадочный талон")},
};

// Field keys and type keys sit in separate tables because "phone", "email", "url" and "text" occur
// in both. As a type, "text" reads "Текст"; as a field it reads "Назначение платежа", the purpose
// of a payment, so one merged table would lose one of the two. A key repeated within this list
// still compiles, and QHash keeps the later value. Units such as "(кг)" and "(секунды)" are part
// of the label, so the value shown beside it has to be in that unit already.
const QHash<QString, QString> kFieldLabels{
    {QStringLiteral("ssid"), QStringLiteral("Имя сети")},
    {QStringLiteral("security"), QStringLiteral("Защита")},
    {QStringLiteral("password"), QStringLiteral("Пароль")},
    {QStringLiteral("hidden"), QStringLiteral("Скрытая сеть")},
    {QStringLiteral("eapMethod"), QStringLiteral("Метод EAP")},
    {QStringLiteral("identity"), QStringLiteral("Идентификатор")},
    {QStringLiteral("anonymousIdentity"), QStringLiteral("Анонимный идентификатор")},
    {QStringLiteral("phase2Method"), QStringLiteral("Метод этапа 2")},
    {QStringLiteral("name"), QStringLiteral("Имя")},
    {QStringLiteral("organisation"), QStringLiteral("Организация")},
    {QStringLiteral("title"), QStringLiteral("Должность")},
    {QStringLiteral("phone"), QStringLiteral("Телефон")},
    {QStringLiteral("email"), QStringLiteral("Почта")},
    {QStringLiteral("address"), QStringLiteral("Адрес")},
    {QStringLiteral("url"), QStringLiteral("Веб-адрес")},
    {QStringLiteral("birthday"), QStringLiteral("День рождения")},
    {QStringLiteral("note"), QStringLiteral("Заметка")},
    {QStringLiteral("summary"), QStringLiteral("Событие")},
    {QStringLiteral("start"), QStringLiteral("Начало")},
    {QStringLiteral("end"), QStringLiteral("Конец")},
    {QStringLiteral("location"), QStringLiteral("Место")},
    {QStringLiteral("description"), QStringLiteral("Описание")},
    {QStringLiteral("latitude"), QStringLiteral("Широта")},
    {QStringLiteral("longitude"), QStringLiteral("Долгота")},
    {QStringLiteral("altitude"), QStringLiteral("Высота")},
    {QStringLiteral("query"), QStringLiteral("Поиск")},
    {QStringLiteral("number"), QStringLiteral("Номер")},
    {QStringLiteral("body"), QStringLiteral("Сообщение")},
    {QStringLiteral("to"), QStringLiteral("Кому")},
    {QStringLiteral("cc"), QStringLiteral("Копия")},
    {QStringLiteral("bcc"), QStringLiteral("Скрытая копия")},
    {QStringLiteral("subject"), QStringLiteral("Тема")},
    {QStringLiteral("otpType"), QStringLiteral("Тип")},
    {QStringLiteral("issuer"), QStringLiteral("Издатель")},
    {QStringLiteral("account"), QStringLiteral("Учётная запись")},
    {QStringLiteral("secret"), QStringLiteral("Секретный ключ")},
    {QStringLiteral("algorithm"), QStringLiteral("Алгоритм")},
    {QStringLiteral("digits"), QStringLiteral("Количество цифр")},
    {QStringLiteral("period"), QStringLiteral("Период (секунды)")},
    {QStringLiteral("counter"), QStringLiteral("Счётчик")},
    {QStringLiteral("batchNumber"), QStringLiteral("Часть")},
    {QStringLiteral("batchCount"), QStringLiteral("Всего частей")},
    {QStringLiteral("bic"), QStringLiteral("BIC")},
    {QStringLiteral("iban"), QStringLiteral("IBAN")},
    {QStringLiteral("amount"), QStringLiteral("Сумма")},
    {QStringLiteral("currency"), QStringLiteral("Валюта")},
    {QStringLiteral("purpose"), QStringLiteral("Код назначения")},
    {QStringLiteral("reference"), QStringLiteral("Референс")},
    {QStringLiteral("text"), QStringLiteral("Назначение платежа")},
    {QStringLiteral("information"), QStringLiteral("Информация")},
    {QStringLiteral("creditorName"), QStringLiteral("Получатель")},
    {QStringLiteral("creditorAddress"), QStringLiteral("Адрес получателя")},
    {QStringLiteral("debtorName"), QStringLiteral("Плательщик")},
    {QStringLiteral("debtorAddress"), QStringLiteral("Адрес плательщика")},
    {QStringLiteral("referenceType"), QStringLiteral("Тип референса")},
    {QStringLiteral("message"), QStringLiteral("Сообщение")},
    {QStringLiteral("billingInformation"), QStringLiteral("Информация о счёте")},
    {QStringLiteral("alternativeProcedure"), QStringLiteral("Альтернативная процедура")},
    {QStringLiteral("gtin"), QStringLiteral("GTIN")},
    {QStringLiteral("checkDigit"), QStringLiteral("Контрольная цифра")},
    {QStringLiteral("addOn"), QStringLiteral("Дополнительный код")},
    {QStringLiteral("prefix"), QStringLiteral("Префикс GS1")},
    {QStringLiteral("isbn"), QStringLiteral("ISBN")},
    {QStringLiteral("sscc"), QStringLiteral("SSCC")},
    {QStringLiteral("content"), QStringLiteral("GTIN содержимого")},
    {QStringLiteral("batch"), QStringLiteral("Партия")},
    {QStringLiteral("productionDate"), QStringLiteral("Дата производства")},
    {QStringLiteral("packagingDate"), QStringLiteral("Дата упаковки")},
    {QStringLiteral("bestBefore"), QStringLiteral("Лучше употребить до")},
    {QStringLiteral("sellBy"), QStringLiteral("Продать до")},
    {QStringLiteral("expiry"), QStringLiteral("Годен до")},
    {QStringLiteral("variant"), QStringLiteral("Вариант")},
    {QStringLiteral("serial"), QStringLiteral("Серийный номер")},
    {QStringLiteral("quantity"), QStringLiteral("Количество")},
    {QStringLiteral("netWeightKg"), QStringLiteral("Масса нетто (кг)")},
    {QStringLiteral("netVolumeL"), QStringLiteral("Объём нетто (л)")},
    {QStringLiteral("price"), QStringLiteral("Цена")},
    {QStringLiteral("priceWithCurrency"), QStringLiteral("Цена и валюта")},
    {QStringLiteral("orderNumber"), QStringLiteral("Номер заказа")},
    {QStringLiteral("shipTo"), QStringLiteral("Место доставки (GLN)")},
    {QStringLiteral("countryOfOrigin"), QStringLiteral("Страна происхождения")},
    {QStringLiteral("ai"), QStringLiteral("Прочие данные")},
    {QStringLiteral("passenger"), QStringLiteral("Пассажир")},
    {QStringLiteral("bookingReference"), QStringLiteral("Код бронирования")},
    {QStringLiteral("origin"), QStringLiteral("Откуда")},
    {QStringLiteral("destination"), QStringLiteral("Куда")},
    {QStringLiteral("carrier"), QStringLiteral("Авиакомпания")},
    {QStringLiteral("flight"), QStringLiteral("Рейс")},
    {QStringLiteral("date"), QStringLiteral("Дата рейса")},
    {QStringLiteral("cabin"), QStringLiteral("Класс")},
    {QStringLiteral("seat"), QStringLiteral("Место")},
    {QStringLiteral("sequence"), QStringLiteral("Порядковый номер")},
};

// Holds no data of its own: fixed phrases are literals inside the methods, and names that depend
// on a key come from the two tables above. The unnamed namespace keeps the class and the tables
// local to this file, which lets the other languages use the same table names without a clash at
// link time. Code elsewhere gets the texts through detailTextsRu(). With override, a signature
// that drifts away from DetailTexts fails to compile instead of silently adding a new method.
class DetailTextsRu final : public DetailTexts {
 public:
  // QStringLiteral lays out the UTF-16 data at compile time, so returning the text by value needs
  // no heap allocation. The Cyrillic survives only if the compiler reads this source as UTF-8.
  QString detailsTitle() const override { return QStringLiteral("Подробности"); }
  QString closeDetails() const override { return QStringLiteral("Закрыть подробности"); }
  // Names the action, not the current state: "Показать" belongs on the control while the value is
  // hidden, and "Скрыть" from hideSecret() while it is visible.
  QString showSecret() const override { return QStringLiteral("Показать"); }
  QString hideSecret() const override { return QStringLiteral("Скрыть"); }
  QString copyField() const override { return QStringLiteral("Скопировать"); }
  // The ellipsis is the usual sign that a further step comes before the action takes effect. It is
  // the only difference from confirmOpen(), whose "Открыть" carries none, so the two texts are not
  // interchangeable.
  QString openLink() const override { return QStringLiteral("Открыть…"); }
  // "Этот адрес" points at something on screen, so the question makes sense only with the address
  // in view beside it.
  QString confirmOpenTitle() const override { return QStringLiteral("Открыть этот адрес?"); }
  QString confirmOpen() const override { return QStringLiteral("Открыть"); }
  QString cancel() const override { return QStringLiteral("Отмена"); }
  QString warnPlainHttp() const override { return QStringLiteral("Эта ссылка не зашифрована (http): другие в сети могут прочитать и изменить то, что передаётся."); }
  QString warnIpHost() const override { return QStringLiteral("Адрес указывает на числовой IP-адрес, а не на имя сайта."); }
  // States as a fact that the address is longer than the window. Nothing here measures it, so the
  // caller has to decide when the sentence is true.
  QString warnLongAddress() const override { return QStringLiteral("Адрес длиннее этого окна: прочитайте его до конца, прежде чем открыть."); }
  // In a URL, whatever stands before "@" is user information and the host follows it. The host
  // replaces %1: with "localhost" the sentence ends in "откроет localhost." A translation that
  // drops %1 would still compile, but the host would be missing from the warning.
  QString warnUserInfo(const QString& host) const override { return QStringLiteral("Часть перед «@» — не сайт: эта ссылка откроет %1.").arg(host); }
  // The name goes in exactly as passed; no conversion to ASCII happens here, so the caller must
  // supply the plain form that the sentence promises.
  QString warnMixedScripts(const QString& asciiHost) const override { return QStringLiteral("Имя сайта смешивает алфавиты; его простая форма — %1.").arg(asciiHost); }
  // Differs from warnMixedScripts() in what it reports: there the name mixes alphabets, here its
  // letters merely resemble Latin ones. Both end with the plain form, so the reader can compare it
  // with the name as displayed.
  QString warnLookAlike(const QString& asciiHost) const override { return QStringLiteral("В имени сайта буквы, которые лишь похожи на латинские; его простая форма — %1.").arg(asciiHost); }
  // Takes a type key such as "payment-epc", which stands for "Перевод SEPA" in the table. The
  // spelling must match exactly, hyphen included, since QHash compares QString keys
  // case-sensitively.
  QString typeName(const QString& type) const override { return lookedUp(kTypeNames, type); }
  // Uses the field table, so a key shared with the types gets its field wording: "url" is
  // "Веб-адрес" here but "Ссылка" in typeName().
  QString fieldLabel(const QString& key) const override { return lookedUp(kFieldLabels, key); }
};
// clang-format on

}  // namespace

// The sole way out of this file for the Russian texts. The caller gets a reference to a shared
// object and must not delete it.
const DetailTexts& detailTextsRu() {
  // Built on the first call, and C++ guarantees that this happens once even if threads race. The
  // tables are different: they are namespace-scope objects filled during static initialization, so
  // typeName() or fieldLabel() must not be called from another file's static initializer, where
  // they may not exist yet.
  static const DetailTextsRu texts;
  return texts;
}

}  // namespace pelmaro
