// The registries: each creates, per item of its kind and in registration
// order, the item's host object and item reference, ties them together and
// hands the item to the host's item registry.
#ifndef TORVELIN_FRAME_REGISTRATION_H_
#define TORVELIN_FRAME_REGISTRATION_H_

#include <string>

#include "host/services.h"

namespace torvelin {

void RegisterVariable(const Ref<ComponentModel>& model, const std::string& name);

void RegisterVariables(const Ref<ComponentModel>& model,
                       const Ref<DDItemRefList>& command_list,
                       const Ref<DDItemRefList>& relation_list);
void RegisterCommands(const Ref<ComponentModel>& model,
                      const Ref<DDItemRefList>& command_list,
                      const Ref<DDItemRefList>& relation_list);
void RegisterMenus(const Ref<ComponentModel>& model,
                   const Ref<DDItemRefList>& command_list,
                   const Ref<DDItemRefList>& relation_list);
void RegisterEditDisplays(const Ref<ComponentModel>& model,
                          const Ref<DDItemRefList>& command_list,
                          const Ref<DDItemRefList>& relation_list);
void RegisterMethods(const Ref<ComponentModel>& model,
                     const Ref<DDItemRefList>& command_list,
                     const Ref<DDItemRefList>& relation_list);
void RegisterRelations(const Ref<ComponentModel>& model,
                       const Ref<DDItemRefList>& command_list,
                       const Ref<DDItemRefList>& relation_list);
void RegisterArrays(const Ref<ComponentModel>& model,
                    const Ref<DDItemRefList>& command_list,
                    const Ref<DDItemRefList>& relation_list);
void RegisterCollections(const Ref<ComponentModel>& model,
                         const Ref<DDItemRefList>& command_list,
                         const Ref<DDItemRefList>& relation_list);

}  // namespace torvelin

#endif  // TORVELIN_FRAME_REGISTRATION_H_
