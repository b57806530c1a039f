#include "services/ApiForm.h"

ApiForm ApiForm::fromJson(const Json &object)
{
    ApiForm form;
    form.fields = formFieldsOf(object);
    return form;
}

ApiForm &ApiForm::field(const QString &name, const QString &value)
{
    fields.append({ name, value });
    return *this;
}

ApiForm &ApiForm::file(File file)
{
    files.append(std::move(file));
    return *this;
}
