// The details pane's texts in Simplified Chinese.
#include "l10n/detail_texts_languages.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
const QHash<QString, QString> kTypeNames{
    {QStringLiteral("wifi"), QStringLiteral("Wi-Fi 网络")},
    {QStringLiteral("contact"), QStringLiteral("联系人")},
    {QStringLiteral("event"), QStringLiteral("日历事件")},
    {QStringLiteral("geo"), QStringLiteral("位置")},
    {QStringLiteral("sms"), QStringLiteral("短信")},
    {QStringLiteral("email"), QStringLiteral("邮件")},
    {QStringLiteral("phone"), QStringLiteral("电话号码")},
    {QStringLiteral("otp"), QStringLiteral("一次性密码")},
    {QStringLiteral("otp-migration"), QStringLiteral("身份验证器导出")},
    {QStringLiteral("payment-epc"), QStringLiteral("SEPA 转账")},
    {QStringLiteral("payment-swiss"), QStringLiteral("瑞士 QR 账单")},
    {QStringLiteral("url"), QStringLiteral("链接")},
    {QStringLiteral("text"), QStringLiteral("文本")},
    {QStringLiteral("product"), QStringLiteral("商品条码")},
    {QStringLiteral("gs1"), QStringLiteral("GS1 数据")},
    {QStringLiteral("boarding-pass"), QStringLiteral("登机牌")},
};

const QHash<QString, QString> kFieldLabels{
    {QStringLiteral("ssid"), QStringLiteral("网络名称")},
    {QStringLiteral("security"), QStringLiteral("安全性")},
    {QStringLiteral("password"), QStringLiteral("密码")},
    {QStringLiteral("hidden"), QStringLiteral("隐藏网络")},
    {QStringLiteral("eapMethod"), QStringLiteral("EAP 方法")},
    {QStringLiteral("identity"), QStringLiteral("身份")},
    {QStringLiteral("anonymousIdentity"), QStringLiteral("匿名身份")},
    {QStringLiteral("phase2Method"), QStringLiteral("第 2 阶段方法")},
    {QStringLiteral("name"), QStringLiteral("姓名")},
    {QStringLiteral("organisation"), QStringLiteral("组织")},
    {QStringLiteral("title"), QStringLiteral("职位")},
    {QStringLiteral("phone"), QStringLiteral("电话")},
    {QStringLiteral("email"), QStringLiteral("邮件")},
    {QStringLiteral("address"), QStringLiteral("地址")},
    {QStringLiteral("url"), QStringLiteral("网址")},
    {QStringLiteral("birthday"), QStringLiteral("生日")},
    {QStringLiteral("note"), QStringLiteral("备注")},
    {QStringLiteral("summary"), QStringLiteral("事件")},
    {QStringLiteral("start"), QStringLiteral("开始")},
    {QStringLiteral("end"), QStringLiteral("结束")},
    {QStringLiteral("location"), QStringLiteral("地点")},
    {QStringLiteral("description"), QStringLiteral("描述")},
    {QStringLiteral("latitude"), QStringLiteral("纬度")},
    {QStringLiteral("longitude"), QStringLiteral("经度")},
    {QStringLiteral("altitude"), QStringLiteral("海拔")},
    {QStringLiteral("query"), QStringLiteral("搜索")},
    {QStringLiteral("number"), QStringLiteral("号码")},
    {QStringLiteral("body"), QStringLiteral("消息")},
    {QStringLiteral("to"), QStringLiteral("收件人")},
    {QStringLiteral("cc"), QStringLiteral("抄送")},
    {QStringLiteral("bcc"), QStringLiteral("密送")},
    {QStringLiteral("subject"), QStringLiteral("主题")},
    {QStringLiteral("otpType"), QStringLiteral("类型")},
    {QStringLiteral("issuer"), QStringLiteral("发行方")},
    {QStringLiteral("account"), QStringLiteral("账户")},
    {QStringLiteral("secret"), QStringLiteral("密钥")},
    {QStringLiteral("algorithm"), QStringLiteral("算法")},
    {QStringLiteral("digits"), QStringLiteral("位数")},
    {QStringLiteral("period"), QStringLiteral("周期（秒）")},
    {QStringLiteral("counter"), QStringLiteral("计数器")},
    {QStringLiteral("batchNumber"), QStringLiteral("部分编号")},
    {QStringLiteral("batchCount"), QStringLiteral("部分总数")},
    {QStringLiteral("bic"), QStringLiteral("BIC")},
    {QStringLiteral("iban"), QStringLiteral("IBAN")},
    {QStringLiteral("amount"), QStringLiteral("金额")},
    {QStringLiteral("currency"), QStringLiteral("币种")},
    {QStringLiteral("purpose"), QStringLiteral("用途代码")},
    {QStringLiteral("reference"), QStringLiteral("参考号")},
    {QStringLiteral("text"), QStringLiteral("附言")},
    {QStringLiteral("information"), QStringLiteral("信息")},
    {QStringLiteral("creditorName"), QStringLiteral("收款人")},
    {QStringLiteral("creditorAddress"), QStringLiteral("收款人地址")},
    {QStringLiteral("debtorName"), QStringLiteral("付款人")},
    {QStringLiteral("debtorAddress"), QStringLiteral("付款人地址")},
    {QStringLiteral("referenceType"), QStringLiteral("参考号类型")},
    {QStringLiteral("message"), QStringLiteral("留言")},
    {QStringLiteral("billingInformation"), QStringLiteral("账单信息")},
    {QStringLiteral("alternativeProcedure"), QStringLiteral("替代流程")},
    {QStringLiteral("gtin"), QStringLiteral("GTIN")},
    {QStringLiteral("checkDigit"), QStringLiteral("校验位")},
    {QStringLiteral("addOn"), QStringLiteral("附加码")},
    {QStringLiteral("prefix"), QStringLiteral("GS1 前缀")},
    {QStringLiteral("isbn"), QStringLiteral("ISBN")},
    {QStringLiteral("sscc"), QStringLiteral("SSCC")},
    {QStringLiteral("content"), QStringLiteral("所含 GTIN")},
    {QStringLiteral("batch"), QStringLiteral("批号")},
    {QStringLiteral("productionDate"), QStringLiteral("生产日期")},
    {QStringLiteral("packagingDate"), QStringLiteral("包装日期")},
    {QStringLiteral("bestBefore"), QStringLiteral("最佳食用日期")},
    {QStringLiteral("sellBy"), QStringLiteral("销售截止日期")},
    {QStringLiteral("expiry"), QStringLiteral("有效期至")},
    {QStringLiteral("variant"), QStringLiteral("变体")},
    {QStringLiteral("serial"), QStringLiteral("序列号")},
    {QStringLiteral("quantity"), QStringLiteral("数量")},
    {QStringLiteral("netWeightKg"), QStringLiteral("净重（kg）")},
    {QStringLiteral("netVolumeL"), QStringLiteral("净含量（L）")},
    {QStringLiteral("price"), QStringLiteral("价格")},
    {QStringLiteral("priceWithCurrency"), QStringLiteral("价格和币种")},
    {QStringLiteral("orderNumber"), QStringLiteral("订单号")},
    {QStringLiteral("shipTo"), QStringLiteral("收货地（GLN）")},
    {QStringLiteral("countryOfOrigin"), QStringLiteral("原产国")},
    {QStringLiteral("ai"), QStringLiteral("其他数据")},
    {QStringLiteral("passenger"), QStringLiteral("旅客")},
    {QStringLiteral("bookingReference"), QStringLiteral("订座编号")},
    {QStringLiteral("origin"), QStringLiteral("出发地")},
    {QStringLiteral("destination"), QStringLiteral("目的地")},
    {QStringLiteral("carrier"), QStringLiteral("航空公司")},
    {QStringLiteral("flight"), QStringLiteral("航班")},
    {QStringLiteral("date"), QStringLiteral("航班日期")},
    {QStringLiteral("cabin"), QStringLiteral("舱位")},
    {QStringLiteral("seat"), QStringLiteral("座位")},
    {QStringLiteral("sequence"), QStringLiteral("值机序号")},
};

class DetailTextsZh final : public DetailTexts {
 public:
  QString detailsTitle() const override { return QStringLiteral("详细信息"); }
  QString closeDetails() const override { return QStringLiteral("关闭详细信息"); }
  QString showSecret() const override { return QStringLiteral("显示"); }
  QString hideSecret() const override { return QStringLiteral("隐藏"); }
  QString copyField() const override { return QStringLiteral("复制"); }
  QString openLink() const override { return QStringLiteral("打开…"); }
  QString confirmOpenTitle() const override { return QStringLiteral("打开此地址？"); }
  QString confirmOpen() const override { return QStringLiteral("打开"); }
  QString cancel() const override { return QStringLiteral("取消"); }
  QString warnPlainHttp() const override { return QStringLiteral("此链接未加密（http）：网络中的其他人可以读取并篡改发送的内容。"); }
  QString warnIpHost() const override { return QStringLiteral("此地址指向数字 IP 地址，而不是网站名称。"); }
  QString warnLongAddress() const override { return QStringLiteral("此地址比窗口更长：请先读完整个地址再打开。"); }
  QString warnUserInfo(const QString& host) const override { return QStringLiteral("“@”之前的部分并不是网站：此链接将打开 %1。").arg(host); }
  QString warnMixedScripts(const QString& asciiHost) const override { return QStringLiteral("网站名称混用了多种字母；其普通形式为 %1。").arg(asciiHost); }
  QString warnLookAlike(const QString& asciiHost) const override { return QStringLiteral("网站名称使用了看似拉丁字母的其他字母；其普通形式为 %1。").arg(asciiHost); }
  QString typeName(const QString& type) const override { return lookedUp(kTypeNames, type); }
  QString fieldLabel(const QString& key) const override { return lookedUp(kFieldLabels, key); }
};
// clang-format on

}  // namespace

const DetailTexts& detailTextsZh() {
  static const DetailTextsZh texts;
  return texts;
}

}  // namespace pelmaro
