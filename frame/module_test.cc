/*
 * Loads the built module through tools::LoadedModule and drives its exports as a host would. The
 * tests cover creating both classes while watching DllCanUnloadNow, ServerPath against the
 * module's real folder, refusals of unknown classes, interfaces and aggregation, LockServer
 * counting across factories, registration against the ClassRegistry, and a module that fails to
 * load.
 */
#include "frame/module.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tools/module_loader.h"

namespace torvelin {
namespace {

TEST(ModuleTest, LoadsThroughDlopenAndHandsOutBothClasses) {
  tools::LoadedModule module(TORVELIN_MODULE_PATH);
  // With no objects alive, the fresh module reports that it can unload.
  EXPECT_EQ(module.can_unload_now()(), S_OK);
  IKernelInformation* info = module.CreateKernelInformation();
  IDDDataModel* model = module.CreateDataModel();
  EXPECT_EQ(info->ServerName(), "Torvelin.dll");
  // Each live object holds the module; only after both are released does it report S_OK again.
  EXPECT_EQ(module.can_unload_now()(), S_FALSE);
  info->Release();
  EXPECT_EQ(module.can_unload_now()(), S_FALSE);
  model->Release();
  EXPECT_EQ(module.can_unload_now()(), S_OK);
}

TEST(ModuleTest, ServerPathIsTheFolderOfTheLoadedModule) {
  tools::LoadedModule module(TORVELIN_MODULE_PATH);
  IKernelInformation* info = module.CreateKernelInformation();
  // The expected folder is computed the same way ServerPath computes it: canonical path, then
  // parent.
  const std::string expected =
      std::filesystem::weakly_canonical(TORVELIN_MODULE_PATH).parent_path();
  EXPECT_EQ(info->ServerPath(), expected);
  info->Release();
}

TEST(ModuleTest, RefusesUnknownClassesAndInterfaces) {
  tools::LoadedModule module(TORVELIN_MODULE_PATH);
  const Guid unknown = MakeGuid("{00000000-1111-2222-3333-444444444444}");
  // The out pointer is seeded non-null to show that a refusal writes nullptr.
  void* object = reinterpret_cast<void*>(1);
  EXPECT_EQ(module.get_class_object()(&unknown, &IID_IClassFactory, &object),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(object, nullptr);

  const Guid data_model = MakeGuid("{4B526ED1-7A93-4F97-B0E0-FD516DE72EC2}");
  void* factory_pointer = nullptr;
  ASSERT_EQ(module.get_class_object()(&data_model, &IID_IClassFactory,
                                      &factory_pointer),
            S_OK);
  auto* factory = static_cast<IClassFactory*>(factory_pointer);
  // The data model is not an identity class, and aggregation is refused.
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IKernelInformation, &object),
            E_NOINTERFACE);
  // The factory serves only as a non-null outer; CreateInstance refuses aggregation before it uses
  // the pointer.
  auto* outer = reinterpret_cast<IUnknown*>(factory);
  EXPECT_EQ(factory->CreateInstance(outer, IID_IDDDataModel, &object),
            CLASS_E_NOAGGREGATION);
  // Its default interface and IUnknown answer.
  const Guid default_iid = MakeGuid("{9ECFC783-1730-4FF0-AFB7-38EE5EA5DAB2}");
  ASSERT_EQ(factory->CreateInstance(nullptr, default_iid, &object), S_OK);
  static_cast<IUnknown*>(object)->Release();
  // A locked server cannot unload.
  factory->LockServer(true);
  factory->Release();
  EXPECT_EQ(module.can_unload_now()(), S_FALSE);
  ASSERT_EQ(module.get_class_object()(&data_model, &IID_IClassFactory,
                                      &factory_pointer),
            S_OK);
  factory = static_cast<IClassFactory*>(factory_pointer);
  // A second factory for the same class releases the lock the first one took, because both share
  // one lock count.
  EXPECT_EQ(factory->LockServer(false), S_OK);
  // An unlock without a lock is refused and changes nothing.
  EXPECT_EQ(factory->LockServer(false), E_UNEXPECTED);
  factory->Release();
  EXPECT_EQ(module.can_unload_now()(), S_OK);
  // So the next lock still keeps the module loaded, and its unlock frees it.
  for (bool lock : {true, false}) {
    ASSERT_EQ(module.get_class_object()(&data_model, &IID_IClassFactory,
                                        &factory_pointer),
              S_OK);
    factory = static_cast<IClassFactory*>(factory_pointer);
    EXPECT_EQ(factory->LockServer(lock), S_OK);
    factory->Release();
    EXPECT_EQ(module.can_unload_now()(), lock ? S_FALSE : S_OK);
  }
}

TEST(ModuleTest, RegisterAndUnregisterWriteTheClassRegistry) {
  tools::LoadedModule module(TORVELIN_MODULE_PATH);
  ClassRegistry& registry = ClassRegistry::Instance();
  const Guid kernel_class = MakeGuid("{A83E752A-389A-487A-BBEF-A7E5FC85F745}");
  const Guid model_class = MakeGuid("{4B526ED1-7A93-4F97-B0E0-FD516DE72EC2}");
  const Guid library = MakeGuid("{35381386-B47C-4419-B95B-188B52D16D9B}");
  ASSERT_EQ(module.register_server()(), S_OK);
  for (const Guid& id : {kernel_class, model_class}) {
    std::optional<ClassEntry> entry = registry.FindClass(id);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->threading_model, "Apartment");
    EXPECT_EQ(entry->type_library, library);
    // Only the file name is compared, since the folder depends on where the module sits.
    EXPECT_EQ(std::filesystem::path(entry->module_path).filename(), "Torvelin.dll");
  }
  ASSERT_TRUE(registry.FindTypeLibrary(library));
  EXPECT_EQ(registry.FindTypeLibrary(library)->version, "1.0");
  // Unregistering removes both classes and the library, leaving the registry as it was before the
  // test.
  ASSERT_EQ(module.unregister_server()(), S_OK);
  EXPECT_FALSE(registry.FindClass(kernel_class));
  EXPECT_FALSE(registry.FindClass(model_class));
  EXPECT_FALSE(registry.FindTypeLibrary(library));
}

TEST(ModuleTest, AModuleThatDoesNotLoadIsAnError) {
  // The constructor throws LoadError when the file cannot be loaded.
  EXPECT_THROW(tools::LoadedModule("/no/such/Torvelin.dll"), tools::LoadError);
}

}  // namespace
}  // namespace torvelin
