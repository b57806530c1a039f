#include "database/objectbox/PeopleKinds.h"
#include "database/objectbox/StoreModel.h"

namespace objectbox {

void bindPeopleKinds(objectstore::ModelDefinition &definition)
{
    bindKinds(definition, PeopleKinds {});
}

} // namespace objectbox
